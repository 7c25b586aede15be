#pragma once
#include "SameNameBindingPage.h"

// The NU479 page: the cost of living credit, the single parents' supplement with its claim box
// and the political contribution credit. The supplement's rate shows four places.
class TaxForm_NU_Credit_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NU_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
