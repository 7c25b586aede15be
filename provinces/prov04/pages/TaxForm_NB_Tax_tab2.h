#pragma once
#include "SameNameBindingPage.h"

// NB428 Part B from line 27 to the credits and the start of Part C. The caregiver (58400),
// disability (58440), disability transfer (58480) and child tuition transfer (58600) lines open
// their worksheets; the check box of line 31 is the claim flag of the disability worksheet.
// Its designer layout names each widget after the field it shows.
class TaxForm_NB_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NB_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
