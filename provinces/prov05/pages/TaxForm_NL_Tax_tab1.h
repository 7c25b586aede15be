#pragma once
#include "GenericFormPage.h"

// The NL428 page of the tax on taxable income and the credits of lines 16 to 26, one row per field.
class TaxForm_NL_Tax_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NL_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
