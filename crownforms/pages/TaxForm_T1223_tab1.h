#pragma once
#include "SameNameBindingPage.h"

// Clergy Residence Deduction: Parts A and B
class TaxForm_T1223_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1223_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
