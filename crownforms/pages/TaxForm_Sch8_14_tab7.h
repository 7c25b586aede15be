#pragma once
#include "SameNameBindingPage.h"

// Page 7 of Schedule 8: Part 5 lines 42 to 57.
class TaxForm_Sch8_14_tab7 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch8_14_tab7(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
