#pragma once
#include "GenericFormPage.h"

// The NL428 page of the tax from line 63 to the political contribution credit (line 77), one row per field.
class TaxForm_NL_Tax_tab3 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NL_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
