#pragma once
#include "SameNameBindingPage.h"

// AgriStability and AgriInvest: net income and partnership
class TaxForm_T1163New_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
