#pragma once
#include "SameNameBindingPage.h"

// The page of lines 26 to 60 of BC428, the non-refundable credits. Its designer layout names
// each widget after the field it shows; the adoption expenses (58330), the disability amount
// (58440) and the disability amounts transferred (58480) open their worksheets.
class TaxForm_BC_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_BC_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
