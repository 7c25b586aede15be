#pragma once
#include "SameNameBindingPage.h"

// AgriStability and AgriInvest: capital cost allowance
class TaxForm_T1163New_CCA01 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_CCA01(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
