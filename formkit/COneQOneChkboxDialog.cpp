#include "COneQOneChkboxDialog.h"
#include <QCheckBox>

int COneQOneChkboxDialog::showDialog(const QString& title, const QString& message, const QString& checkText,
                                     bool* state, QMessageBox::Icon icon, QWidget* parent)
{
    QMessageBox box(icon, title, message, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    auto* check = new QCheckBox(checkText, &box);
    check->setChecked(state && *state);
    box.setCheckBox(check);
    if (box.exec() != QMessageBox::Ok)
        return 0;
    if (state)
        *state = check->isChecked();
    return 1;
}
