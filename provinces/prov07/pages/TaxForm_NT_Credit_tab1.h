#pragma once
#include "SameNameBindingPage.h"

// The NT479 page, the cost of living tax credit: the amounts the user types are enabled, every
// calculated one is disabled and only shown.
class TaxForm_NT_Credit_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NT_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
