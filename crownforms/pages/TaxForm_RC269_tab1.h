#pragma once
#include "SameNameBindingPage.h"

// RC269 - Employee Contributions to a Foreign Pension Plan or Social Security Arrangement - Part 1
class TaxForm_RC269_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC269_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
