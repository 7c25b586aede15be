#pragma once
#include "GenericFormPage.h"

// The page of lines 26 to 60 of BC428, the non-refundable credits: the form's fields in their
// order, bound by name.
class TaxForm_BC_Tax_tab2 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_BC_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
