#pragma once
#include "GenericFormPage.h"

// The PE428 page of the tax after the credits, with the multiple-jurisdiction lines.
class TaxForm_PE_Tax_tab3 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_PE_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
