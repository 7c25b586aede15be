#pragma once
#include "GenericFormPage.h"

// The NB428 page of the tax from line 54 to line 69, one row per field.
class TaxForm_NB_Tax_tab3 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NB_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
