#pragma once
#include "SameNameBindingPage.h"

// Page 3 of Schedule 8: Part 3a (lines 25 to 29) and Part 3b lines 30 to 36.
class TaxForm_Sch8_14_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch8_14_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
