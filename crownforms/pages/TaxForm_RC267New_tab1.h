#pragma once
#include "SameNameBindingPage.h"

// RC267 - Employee Contributions to a United States Retirement Plan - Temporary Assignments
class TaxForm_RC267New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC267New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
