#pragma once
#include "SameNameBindingPage.h"

// Employee Overpayment of Employment Insurance Premiums
class TaxForm_T2204_New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2204_New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
