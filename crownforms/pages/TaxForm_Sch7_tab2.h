#pragma once
#include "SameNameBindingPage.h"

// Page 2 of Schedule 7, Parts B and C (lines 6 to 20).
class TaxForm_Sch7_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch7_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch7_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
};
