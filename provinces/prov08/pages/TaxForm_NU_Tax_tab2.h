#pragma once
#include "SameNameBindingPage.h"

// NU428 page 2: lines 26 to 52 of the credits. The caregiver and disability transfer lines open
// three worksheets each (one per dependant the return may name), the disability and transferred
// tuition lines one; the disability claim box is the claim switch of the disability worksheet.
class TaxForm_NU_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NU_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
