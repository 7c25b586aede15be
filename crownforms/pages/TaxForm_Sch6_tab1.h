#pragma once
#include "SameNameBindingPage.h"

// Page 1 of Schedule 6: the eligibility questions and Step 1, parts A and B (lines 1 to 15).
class TaxForm_Sch6_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch6_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
