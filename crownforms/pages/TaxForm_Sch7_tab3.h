#pragma once
#include "SameNameBindingPage.h"

// Page 3 of Schedule 7, Parts D, E and F (lines 21 to 28).
class TaxForm_Sch7_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch7_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch7_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
};
