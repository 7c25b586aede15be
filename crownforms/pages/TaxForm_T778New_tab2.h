#pragma once
#include "SameNameBindingPage.h"

// Child Care Expenses Deduction: Parts C and D
class TaxForm_T778New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T778New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
