#pragma once
#include "SameNameBindingPage.h"

// PE428 page 2: lines 26 to 54 of Part B. The caregiver, disability, disability transfer and
// child tuition transfer lines open their worksheets; the claim box of line 31 is the disability
// worksheet's own claim.
class TaxForm_PE_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_PE_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
