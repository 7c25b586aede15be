#pragma once
#include "SameNameBindingPage.h"

// Page 2 of Schedule 8: Part 2 (line A and the maxima) and Part 3 lines 1 to 24.
class TaxForm_Sch8_14_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch8_14_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
