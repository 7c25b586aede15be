#pragma once
#include "SameNameBindingPage.h"

// AgriStability and AgriInvest Programs Information: participant, contact, farming
class TaxForm_T1163New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
