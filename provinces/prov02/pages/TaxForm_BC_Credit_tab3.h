#pragma once
#include "GenericFormPage.h"

// The page of BC479: the renter's credit and the total: the form's fields in their order, bound by
// name.
class TaxForm_BC_Credit_tab3 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_BC_Credit_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
