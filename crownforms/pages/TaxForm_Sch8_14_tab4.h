#pragma once
#include "SameNameBindingPage.h"

// Page 4 of Schedule 8: Part 3b lines 37 to 48 and Part 4 lines 1 to 9.
class TaxForm_Sch8_14_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch8_14_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
