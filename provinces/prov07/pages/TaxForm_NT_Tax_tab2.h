#pragma once
#include "GenericFormPage.h"

// The NT428 page of the credits from line 58240 to line 61500.
class TaxForm_NT_Tax_tab2 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NT_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
