#pragma once
#include "SameNameBindingPage.h"

// AgriStability and AgriInvest: additions, dispositions, land, quota and equity
class TaxForm_T1163New_CCA02 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_CCA02(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
