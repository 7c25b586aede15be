#pragma once
#include "SameNameBindingPage.h"

// RC359 - Tax on Excess Employees Profit Sharing Plan Amounts
class TaxForm_RC359_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC359_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
