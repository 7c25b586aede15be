#pragma once
#include "SameNameBindingPage.h"

// Page 1 of T1A: identification and the income and losses of the year (amounts A and B).
// A plain layout, one labelled entry per line; calculated amounts are shown only.
class TaxForm_T1ANew_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1ANew_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
