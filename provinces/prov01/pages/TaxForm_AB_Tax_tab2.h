#pragma once
#include "SameNameBindingPage.h"

// AB428 page 2: lines 26 to 58 of Part B. Lines 31 and 37 open the adoption and disability
// worksheets, lines 35 and 38 the caregiver (three) and disability transfer (five) worksheets;
// the line 37 check box is the claim of the form's disability worksheet.
class TaxForm_AB_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_AB_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
