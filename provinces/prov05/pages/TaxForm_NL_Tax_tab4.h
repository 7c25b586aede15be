#pragma once
#include "SameNameBindingPage.h"

// NL428 page 4: the adjusted family income of both spouses (lines 88 to 93), the claim and
// working of the low-income tax reduction, the Newfoundland and Labrador tax (line 105) and the
// unused reduction the spouse may claim (line 108).
class TaxForm_NL_Tax_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NL_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
