#pragma once
#include "GenericFormPage.h"

// The NL428 page of the equity and venture capital credits and the low-income tax reduction (lines 78 to 108), one row
// per field.
class TaxForm_NL_Tax_tab4 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NL_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
