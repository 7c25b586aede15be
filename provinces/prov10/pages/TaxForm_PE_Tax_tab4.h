#pragma once
#include "GenericFormPage.h"

// The PE428 page of the low-income tax reduction, the credits against the tax and the firefighter credit.
class TaxForm_PE_Tax_tab4 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_PE_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
