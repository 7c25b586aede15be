#pragma once
#include "SameNameBindingPage.h"

// The single page of Schedule 10, Part C; it shows the stored lines and computes nothing.
class TaxForm_Sch10_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch10_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch10_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
};
