#pragma once
#include "GenericFormPage.h"

// The NU428 page of the tax on taxable income and the credits to line 58230.
class TaxForm_NU_Tax_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NU_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
