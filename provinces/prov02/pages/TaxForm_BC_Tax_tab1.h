#pragma once
#include "GenericFormPage.h"

// The page of the tax on taxable income and lines 16 to 25 of BC428: the form's fields in their
// order, bound by name.
class TaxForm_BC_Tax_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_BC_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
