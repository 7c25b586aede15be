#pragma once
#include "SameNameBindingPage.h"

// Page 5 of Schedule 8: Part 4 lines 10 to 17 and Part 5 lines 1 to 10.
class TaxForm_Sch8_14_tab5 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch8_14_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
