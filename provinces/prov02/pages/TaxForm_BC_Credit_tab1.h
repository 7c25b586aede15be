#pragma once
#include "SameNameBindingPage.h"

// The page of BC479: income, the sales tax credit and the home renovation credit. Its designer
// layout names each widget after the field it shows.
class TaxForm_BC_Credit_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_BC_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
