#pragma once
#include "SameNameBindingPage.h"

// Schedule NS(S2): the amounts transferred from the spouse or common-law partner.
// Its designer layout names each widget after the field it shows.
class TaxForm_NS_Sch2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NS_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
