#pragma once
#include "GenericFormPage.h"

// The NL479 page: the activity receipts and the credits, one row per field.
class TaxForm_NL_Credit_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NL_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
