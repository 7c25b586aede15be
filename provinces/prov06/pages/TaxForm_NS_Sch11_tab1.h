#pragma once
#include "SameNameBindingPage.h"

// Schedule NS(S11): the tuition and education amounts.
// Its designer layout names each widget after the field it shows.
class TaxForm_NS_Sch11_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NS_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
