#pragma once
#include "SameNameBindingPage.h"

// The page of the Northwest Territories Schedule 2. Its designer layout names each widget after
// the field it shows; lines 10 and 11 are shown a second time where they are subtracted.
class TaxForm_NT_Sch2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NT_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
