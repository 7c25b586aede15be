#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Slip_T5006_tab1;
}

// The T5006 slip, labour-sponsored venture capital corporation Class A shares: two sets of shares
// with their consideration and assistance, and the special tax.
class TaxForm_Slip_T5006_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Slip_T5006_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Slip_T5006_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Slip_T5006_tab1() override;

protected:
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Slip_T5006_tab1* m_ui = nullptr;
};
