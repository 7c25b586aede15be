#pragma once
#include "SameNameBindingPage.h"

// AgriStability and AgriInvest: farm operation and income
class TaxForm_T1163New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
