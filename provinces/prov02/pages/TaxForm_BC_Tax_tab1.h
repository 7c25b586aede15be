#pragma once
#include "SameNameBindingPage.h"

// The page of the tax on taxable income and lines 16 to 25 of BC428. Its designer layout names
// each widget after the field it shows; the age amount (58080) and the caregiver amount (58175)
// open their worksheets.
class TaxForm_BC_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_BC_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
