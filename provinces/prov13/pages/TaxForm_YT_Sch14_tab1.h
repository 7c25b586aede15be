#pragma once
#include "SameNameBindingPage.h"

// YT(S14) page 1: the eligible Yukon mining assets and the mining business carbon price rebate.
class TaxForm_YT_Sch14_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_YT_Sch14_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
