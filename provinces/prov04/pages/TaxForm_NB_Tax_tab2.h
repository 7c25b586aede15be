#pragma once
#include "GenericFormPage.h"

// The NB428 page of the credits of lines 19 to 53, one row per field.
class TaxForm_NB_Tax_tab2 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NB_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
