#pragma once
#include "SameNameBindingPage.h"

// The page of BC479: venture capital, mining, clean buildings and training credits. Its designer
// layout names each widget after the field it shows.
class TaxForm_BC_Credit_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_BC_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
