#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_SchA_B_tab2;
}

// Schedule B of a non-resident return: the 90 % test and the allowable non-refundable credits of
// Part A or Part B. Every amount is the calculation's; the rate shows four decimals.
class TaxForm_SchA_B_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_SchA_B_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SchA_B_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SchA_B_tab2() override;

private:
    void setupLayout();

    Ui::TaxForm_SchA_B_tab2* m_ui = nullptr;
};
