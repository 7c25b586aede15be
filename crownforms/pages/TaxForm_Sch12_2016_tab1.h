#pragma once
#include "SameNameBindingPage.h"

// The single page of Schedule 12: fourteen receipt rows and lines 1 to 4.
class TaxForm_Sch12_2016_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch12_2016_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch12_2016_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
};
