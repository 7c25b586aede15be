#pragma once
#include "SameNameBindingPage.h"

// NL428 page 3: Part C from the tax on taxable income (line 63) through the credits to the tax
// left after the spouse's unused low-income tax reduction (line 87).
class TaxForm_NL_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NL_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
