#pragma once
#include "SameNameBindingPage.h"

// The single page of Schedule 11: lines 1 to 25 and the enrolment information.
class TaxForm_Sch11_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch11_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
};
