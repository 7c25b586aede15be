#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Tax_tab1;
}

// SK428 page 1: Part A, the tax on taxable income, and Part B to line 20. The age amount (58080)
// and infirm dependant (58200) lines open their worksheets on double-click or F2.
class TaxForm_SK_Tax_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SK_Tax_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SK_Tax_tab1() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;

private:
    void setupLayout();

    Ui::TaxForm_SK_Tax_tab1* m_ui = nullptr;
};
