#pragma once
#include "SameNameBindingPage.h"

// Nova Scotia Innovation Equity Tax Credit
class TaxForm_T225_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T225_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
