#pragma once
#include "SameNameBindingPage.h"

// The page of lines 26 to 60 of BC428, the non-refundable credits. Its designer layout names each
// widget after the field it shows.
class TaxForm_BC_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_BC_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
