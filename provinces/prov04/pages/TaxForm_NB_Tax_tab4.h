#pragma once
#include "GenericFormPage.h"

// The NB428 page of the low-income tax reduction and the credits down to the New Brunswick tax, one row per field.
class TaxForm_NB_Tax_tab4 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NB_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
