#pragma once
#include "SameNameBindingPage.h"

// PE(S2): the provincial amounts transferred from the spouse or common-law partner.
class TaxForm_PE_Sch2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_PE_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
