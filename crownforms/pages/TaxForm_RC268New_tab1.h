#pragma once
#include "SameNameBindingPage.h"

// RC268 - Employee Contributions to a United States Retirement Plan - Cross-border Commuters
class TaxForm_RC268New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC268New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
