#pragma once
#include "SameNameBindingPage.h"

// Moving Expenses Deduction: Part 4
class TaxForm_T1MNew_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1MNew_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
