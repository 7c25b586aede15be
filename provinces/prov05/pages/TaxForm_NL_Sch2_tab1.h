#pragma once
#include "SameNameBindingPage.h"

// Schedule NL(S2): the amounts transferred from the spouse, line 1 kept as typed while its
// "overwrite" box is ticked; lines 10 and 11 show their sums a second time.
class TaxForm_NL_Sch2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NL_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
