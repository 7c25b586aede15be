#pragma once
#include "GenericFormPage.h"

// The YT428 page of the tax on taxable income and the credits to line 28.
class TaxForm_YT_Tax_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_YT_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
