#pragma once
#include "SameNameBindingPage.h"

// MB428 lines 30 to 57. Its designer layout names each widget after the field it shows; the
// caregiver amount (58400), the disability amount (58440) and the disability transfers (58480)
// open their worksheets.
class TaxForm_MB_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
