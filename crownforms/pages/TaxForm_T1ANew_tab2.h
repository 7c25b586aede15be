#pragma once
#include "SameNameBindingPage.h"

// Page 2 of T1A: amounts C to U, the losses applied to previous years and the certification.
// A plain layout, one labelled entry per line; calculated amounts are shown only.
class TaxForm_T1ANew_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1ANew_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
