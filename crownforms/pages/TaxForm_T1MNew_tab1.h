#pragma once
#include "SameNameBindingPage.h"

// Moving Expenses Deduction: Parts 1 to 3
class TaxForm_T1MNew_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1MNew_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
