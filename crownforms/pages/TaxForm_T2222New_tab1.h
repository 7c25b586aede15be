#pragma once
#include "SameNameBindingPage.h"

// Northern Residents Deductions
class TaxForm_T2222New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2222New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
