#pragma once
#include "SameNameBindingPage.h"

// Income Exempt from Tax under the Indian Act
class TaxForm_T90_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T90_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
