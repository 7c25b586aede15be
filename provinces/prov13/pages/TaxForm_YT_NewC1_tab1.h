#pragma once
#include "SameNameBindingPage.h"

// YT432: the self-governing First Nations whose settlement lands count, the federal abatement
// and the Yukon First Nations income tax credit. Every amount is worked out by the calculation.
class TaxForm_YT_NewC1_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_YT_NewC1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
