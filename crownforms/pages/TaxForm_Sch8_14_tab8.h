#pragma once
#include "SameNameBindingPage.h"

// Page 8 of Schedule 8: Part 5 lines 58 to 88.
class TaxForm_Sch8_14_tab8 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch8_14_tab8(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
