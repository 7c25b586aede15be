#pragma once
#include "GenericFormPage.h"

// The page of T1231: the form's fields in their order, bound by name.
class TaxForm_T1231_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_T1231_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
