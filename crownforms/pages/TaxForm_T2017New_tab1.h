#pragma once
#include "SameNameBindingPage.h"

// The reserves summary, page 1 of T2017, lines 1 to 14: a plain layout, one labelled entry per line;
// calculated lines are shown only.
class TaxForm_T2017New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2017New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
