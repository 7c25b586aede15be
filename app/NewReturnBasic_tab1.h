#pragma once
#include "PpgWizardPage.h"

class NewReturnWizardData;
namespace Ui {
class NewReturnBasic_tab1;
}

// First page of the new-return wizard: the taxpayer's names, social insurance number, date
// of birth, jurisdiction and marital status. A last name and a jurisdiction are required; a
// married or common-law taxpayer goes on to the spouse page, anyone else to the forms page.
class NewReturnBasic_tab1 : public PpgWizardPage {
    Q_OBJECT
public:
    NewReturnBasic_tab1(CWSBaseData* data, QWidget* parent);
    ~NewReturnBasic_tab1() override;

    bool validatePage() override;
    int nextId() const override;
    void AssociateWorksheetData() override;

private:
    NewReturnWizardData* answers() const;

    Ui::NewReturnBasic_tab1* ui;
};
