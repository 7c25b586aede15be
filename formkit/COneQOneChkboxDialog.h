#pragma once
#include <QMessageBox>
#include <QString>

// A confirmation with one check box under the question.
class COneQOneChkboxDialog {
public:
    // 1 when the user confirms, 0 otherwise. state in: whether the box starts ticked;
    // out: whether it was ticked when the dialog closed (only when confirmed).
    static int showDialog(const QString& title, const QString& message, const QString& checkText, bool* state,
                          QMessageBox::Icon icon, QWidget* parent);
};
