#pragma once
#include "SameNameBindingPage.h"

// Page 1 of Schedule 8: Part 1, the CPT30 answers and months and the self-employment elections.
class TaxForm_Sch8_14_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch8_14_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
