#pragma once
#include "SameNameBindingPage.h"

// Disability Supports Deduction
class TaxForm_T929New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T929New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
