#pragma once
#include "SameNameBindingPage.h"

// Page 2 of Schedule 6: the basic benefit and the disability supplement (lines 16 to 42).
class TaxForm_Sch6_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch6_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
