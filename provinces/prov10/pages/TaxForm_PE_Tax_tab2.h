#pragma once
#include "GenericFormPage.h"

// The PE428 page of the credit lines 20 to 54.
class TaxForm_PE_Tax_tab2 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_PE_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
