#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Slip_T4AP_tab1;
}

// The T4A(P) slip, Canada or Quebec Pension Plan benefits; boxes 21 and 23 count months.
class TaxForm_Slip_T4AP_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Slip_T4AP_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Slip_T4AP_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Slip_T4AP_tab1() override;

protected:
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Slip_T4AP_tab1* m_ui = nullptr;
};
