#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_BC_Tax_tab2;
}

// BC428 page 2: the rest of Part B (lines 26 to 60). Adoption expenses, the disability amounts
// and the tuition transferred from a child open their worksheets.
class TaxForm_BC_Tax_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_BC_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_BC_Tax_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_BC_Tax_tab2() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;

private:
    void setupLayout();

    Ui::TaxForm_BC_Tax_tab2* m_ui = nullptr;
};
