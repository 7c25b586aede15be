#pragma once
#include "SameNameBindingPage.h"

// Page 6 of Schedule 8: Part 5 lines 11 to 41.
class TaxForm_Sch8_14_tab6 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch8_14_tab6(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
