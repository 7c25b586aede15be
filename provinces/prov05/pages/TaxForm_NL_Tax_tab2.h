#pragma once
#include "SameNameBindingPage.h"

// NL428 page 2: lines 26 to 62 of Part B. The adoption, caregiver, disability, disability
// transfer and child tuition lines open their worksheets; the claim box of line 40 is the
// disability worksheet's own flag.
class TaxForm_NL_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NL_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
