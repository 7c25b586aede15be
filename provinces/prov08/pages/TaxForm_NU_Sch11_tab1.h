#pragma once
#include "SameNameBindingPage.h"

// The page of Schedule NU(S11), the tuition, education and textbook amounts. Its designer layout
// names each widget after the field it shows; lines 5, 8, 9 and 14 are shown a second time.
class TaxForm_NU_Sch11_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NU_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
