#pragma once
#include "SameNameBindingPage.h"

// YT(S14) page 2: the other eligible Yukon assets and the general business carbon price rebate.
class TaxForm_YT_Sch14_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_YT_Sch14_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
