#pragma once
#include "GenericFormPage.h"

// The page of BC479: venture capital, mining, clean buildings and training credits: the form's
// fields in their order, bound by name.
class TaxForm_BC_Credit_tab2 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_BC_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
