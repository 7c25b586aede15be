#pragma once
#include "GenericFormPage.h"

// The page of NU479, the Nunavut credits.
class TaxForm_NU_Credit_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NU_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
