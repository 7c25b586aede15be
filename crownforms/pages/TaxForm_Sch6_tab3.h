#pragma once
#include "SameNameBindingPage.h"

// Page 3 of Schedule 6: the advance payments of the RC210 slips (lines 43 to 49).
class TaxForm_Sch6_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch6_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
