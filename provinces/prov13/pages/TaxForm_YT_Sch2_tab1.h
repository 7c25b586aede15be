#pragma once
#include "SameNameBindingPage.h"

// YT(S2): the territorial amounts transferred from the spouse or common-law partner.
class TaxForm_YT_Sch2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_YT_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
