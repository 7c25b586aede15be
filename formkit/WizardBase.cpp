#include "WizardBase.h"
#include "PpgWizardPage.h"

WizardBase::WizardBase(QWidget* parent, const QString& title) : QWizard(parent)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWizardStyle(QWizard::ClassicStyle);
}

void WizardBase::initUI(int width, int height)
{
    resize(width, height);
    for (int id : pageIds()) {
        if (auto* p = qobject_cast<PpgWizardPage*>(page(id)))
            p->syncData();
    }
}
