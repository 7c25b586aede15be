#pragma once
#include "SameNameBindingPage.h"

// YT(S11): the Yukon tuition, education and textbook amounts, their transfer and carry-forward.
class TaxForm_YT_Sch11_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_YT_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
