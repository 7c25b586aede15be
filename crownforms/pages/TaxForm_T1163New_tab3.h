#pragma once
#include "SameNameBindingPage.h"

// AgriStability and AgriInvest: expenses
class TaxForm_T1163New_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
