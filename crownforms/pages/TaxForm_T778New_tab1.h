#pragma once
#include "SameNameBindingPage.h"

// Child Care Expenses Deduction: Parts A and B
class TaxForm_T778New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T778New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
