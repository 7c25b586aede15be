#pragma once
#include "GenericFormPage.h"

// The NT428 page of the tax on taxable income and the credits to line 58200.
class TaxForm_NT_Tax_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NT_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
