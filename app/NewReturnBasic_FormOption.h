#pragma once
#include "PpgWizardPage.h"

class NewReturnWizardData;
namespace Ui {
class NewReturnBasic_FormOption;
}

// Last page of the new-return wizard: the schedules and statements the new return starts
// with. Nothing to check: the wizard may always finish here.
class NewReturnBasic_FormOption : public PpgWizardPage {
    Q_OBJECT
public:
    NewReturnBasic_FormOption(CWSBaseData* data, QWidget* parent);
    ~NewReturnBasic_FormOption() override;

    bool validatePage() override;
    void AssociateWorksheetData() override;

private:
    Ui::NewReturnBasic_FormOption* ui;
};
