#pragma once
#include "SameNameBindingPage.h"

// Statement of Resource Expenses and Depletion Allowance: Parts III to V
class TaxForm_T1229_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1229_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
