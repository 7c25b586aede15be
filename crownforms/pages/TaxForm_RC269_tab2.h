#pragma once
#include "SameNameBindingPage.h"

// RC269 - Part 2 and Pension Adjustment
class TaxForm_RC269_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC269_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
