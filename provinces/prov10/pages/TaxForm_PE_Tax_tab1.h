#pragma once
#include "GenericFormPage.h"

// The PE428 page of the tax on taxable income and of the credit lines 9 to 19, with the young children chart.
class TaxForm_PE_Tax_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_PE_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
