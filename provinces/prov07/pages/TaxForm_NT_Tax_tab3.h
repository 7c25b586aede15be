#pragma once
#include "GenericFormPage.h"

// The NT428 page of the territorial tax.
class TaxForm_NT_Tax_tab3 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NT_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
