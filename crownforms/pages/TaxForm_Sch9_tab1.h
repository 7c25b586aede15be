#pragma once
#include "SameNameBindingPage.h"

// Page 1 of Schedule 9: lines 1 to 23 and the donations left for future years.
class TaxForm_Sch9_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch9_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch9_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
};
