#pragma once
#include "GenericFormPage.h"

// The NL428 page of the credits of lines 27 to 62, one row per field.
class TaxForm_NL_Tax_tab2 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NL_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
