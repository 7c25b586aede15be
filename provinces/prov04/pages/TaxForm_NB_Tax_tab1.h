#pragma once
#include "GenericFormPage.h"

// The NB428 page of the tax on taxable income and the credits of lines 9 to 18, one row per field.
class TaxForm_NB_Tax_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
