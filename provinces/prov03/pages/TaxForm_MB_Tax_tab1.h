#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_Tax_tab1;
}

// MB428 page 1: Part A, the Manitoba tax on taxable income (lines 1 to 8), and Part B to line 29.
// The age amount (58080), the infirm dependants (58200) and the adoption expenses (58330) open
// their worksheets.
class TaxForm_MB_Tax_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_Tax_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_Tax_tab1() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;

private:
    void setupLayout();

    Ui::TaxForm_MB_Tax_tab1* m_ui = nullptr;
};
