#pragma once
#include "SameNameBindingPage.h"

// PE(S11): the provincial tuition and education amounts, their transfer and carry-forward.
class TaxForm_PE_Sch11_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_PE_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
