#pragma once
#include "SameNameBindingPage.h"

// Statement of Resource Expenses and Depletion Allowance: Parts I and II
class TaxForm_T1229_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1229_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
