#pragma once
#include "T1FormPage.h"

namespace Ui {
class TaxForm_NonResi_T1_tab3;
}

// "Net/Taxable Income" of a non-resident return: the deductions of lines 20600 to 23200, net
// income, the deductions of lines 24400 to 25600 and taxable income.
class TaxForm_NonResi_T1_tab3 : public T1FormPage {
    Q_OBJECT
public:
    TaxForm_NonResi_T1_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_NonResi_T1_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_NonResi_T1_tab3() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private:
    void setupLayout();

    Ui::TaxForm_NonResi_T1_tab3* m_ui = nullptr;
};
