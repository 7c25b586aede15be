#pragma once
#include "SameNameBindingPage.h"

// Nova Scotia Venture Capital Tax Credit
class TaxForm_T224_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T224_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
