#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Tax_tab2;
}

// SK428 page 2: Part B from line 21 to line 57. Lines 58340, 58560 and 58640 go to the schedules
// that supply them; the caregiver (58400), disability (58440) and disability transfer (58480)
// lines open their worksheets; the disability claim box is the worksheet's own claim flag.
class TaxForm_SK_Tax_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SK_Tax_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SK_Tax_tab2() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;

private:
    void setupLayout();

    Ui::TaxForm_SK_Tax_tab2* m_ui = nullptr;
};
