#pragma once
#include "SameNameBindingPage.h"

// PE428 page 3: Part C, lines 55 to 67, and the adjusted family income of both spouses.
class TaxForm_PE_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_PE_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
