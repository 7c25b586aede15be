#pragma once
#include "GenericFormPage.h"

// The NS428 page of the credits from line 86 to the Nova Scotia tax and the chart of young children, one row per field.
class TaxForm_NS_Tax_tab4 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NS_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
