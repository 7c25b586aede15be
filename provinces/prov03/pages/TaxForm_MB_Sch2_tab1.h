#pragma once
#include "SameNameBindingPage.h"

// Manitoba Schedule 2: Provincial Amounts Transferred From Your Spouse or Common-Law Partner. Its designer layout names each widget after the field it shows.
class TaxForm_MB_Sch2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
