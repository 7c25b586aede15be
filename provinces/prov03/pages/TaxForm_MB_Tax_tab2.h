#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_Tax_tab2;
}

// MB428 page 2: the rest of Part B, lines 30 to 57. The caregiver (58400), disability (58440),
// disability transfer (58480) and child tuition transfer (58600) lines open their worksheets; the
// disability claim box is the worksheet's own claim flag.
class TaxForm_MB_Tax_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_Tax_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_Tax_tab2() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;

private:
    void setupLayout();

    Ui::TaxForm_MB_Tax_tab2* m_ui = nullptr;
};
