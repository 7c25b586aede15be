#pragma once
#include "SameNameBindingPage.h"

// The single page of Schedule 13, lines 1 to 10.
class TaxForm_Sch13_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch13_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
