#pragma once
#include "SameNameBindingPage.h"

// NB428 Part C from line 59 and the adjusted family income of both spouses (lines 70 to 75).
// Its designer layout names each widget after the field it shows.
class TaxForm_NB_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NB_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
