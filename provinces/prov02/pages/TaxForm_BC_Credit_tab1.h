#pragma once
#include "GenericFormPage.h"

// The page of BC479: income, the sales tax credit and the home renovation credit: the form's
// fields in their order, bound by name.
class TaxForm_BC_Credit_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_BC_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
