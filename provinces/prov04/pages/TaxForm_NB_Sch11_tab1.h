#pragma once
#include "SameNameBindingPage.h"

// Schedule NB(S11): the tuition and education amounts.
// Its designer layout names each widget after the field it shows.
class TaxForm_NB_Sch11_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NB_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
