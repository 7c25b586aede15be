#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Slip_T3_tab1;
}

// The T3 slip, trust income: every box beside the amount this person claims, which the slip works
// out from its currency rate and share; the claimed amounts are read-only.
class TaxForm_Slip_T3_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Slip_T3_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Slip_T3_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Slip_T3_tab1() override;

protected:
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Slip_T3_tab1* m_ui = nullptr;
};
