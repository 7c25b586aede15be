#pragma once
#include "SameNameBindingPage.h"

// Clergy Residence Deduction: certification and Part C
class TaxForm_T1223_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1223_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
