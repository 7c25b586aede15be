#pragma once
#include "SameNameBindingPage.h"

// The reserves summary, page 2 of T2017, lines 15 to 31: a plain layout, one labelled entry per line;
// calculated lines are shown only.
class TaxForm_T2017New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2017New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
