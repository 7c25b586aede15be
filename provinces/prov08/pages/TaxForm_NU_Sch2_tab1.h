#pragma once
#include "SameNameBindingPage.h"

// The page of Schedule NU(S2). Its designer layout names each widget after the field it shows;
// lines 11 and 12 are shown a second time where they are subtracted.
class TaxForm_NU_Sch2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NU_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
