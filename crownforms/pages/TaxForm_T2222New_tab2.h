#pragma once
#include "SameNameBindingPage.h"

// Northern Residents Deductions: travel deduction
class TaxForm_T2222New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2222New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
