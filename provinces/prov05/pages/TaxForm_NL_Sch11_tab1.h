#pragma once
#include "SameNameBindingPage.h"

// Schedule NL(S11): the tuition and education amounts claimed, transferred and carried forward;
// lines 5 and 10 show their inner amounts a second time.
class TaxForm_NL_Sch11_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NL_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
