#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_BC_Tax_tab1;
}

// BC428 page 1: Part A, the British Columbia tax on taxable income (lines 1 to 8), and the
// first non-refundable credits of Part B (lines 16 to 25). The age amount and the caregiver
// amount open their worksheets.
class TaxForm_BC_Tax_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_BC_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_BC_Tax_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_BC_Tax_tab1() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;

private:
    void setupLayout();

    Ui::TaxForm_BC_Tax_tab1* m_ui = nullptr;
};
