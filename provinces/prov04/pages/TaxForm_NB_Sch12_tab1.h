#pragma once
#include "SameNameBindingPage.h"

// Schedule NB(S12): the seniors' home renovation credit with its seventeen expense rows, the
// involuntary separation and the address of the residence.
// Its designer layout names each widget after the field it shows.
class TaxForm_NB_Sch12_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NB_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
