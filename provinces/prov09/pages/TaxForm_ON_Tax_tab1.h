#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_ON_Tax_tab1;
}

// ON428 page 1: Part A, the Ontario tax on taxable income (lines 1 to 8), and
// Part B, the non-refundable tax credits of lines 9 to 25.
class TaxForm_ON_Tax_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Tax_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Tax_tab1() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;

private:
    void setupLayout();

    Ui::TaxForm_ON_Tax_tab1* m_ui = nullptr;
};
