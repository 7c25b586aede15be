#pragma once
#include "GenericFormPage.h"

// The NS428 page of the credits of lines 21 to 52, one row per field.
class TaxForm_NS_Tax_tab2 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NS_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
