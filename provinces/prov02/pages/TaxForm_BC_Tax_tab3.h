#pragma once
#include "GenericFormPage.h"

// The page of Part C of BC428, lines 61 to 91: the form's fields in their order, bound by name.
class TaxForm_BC_Tax_tab3 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_BC_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
