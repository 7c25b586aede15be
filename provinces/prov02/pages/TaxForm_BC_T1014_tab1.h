#pragma once
#include "GenericFormPage.h"

// The page of T1014: Parts 1 and 2: the form's fields in their order, bound by name.
class TaxForm_BC_T1014_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_BC_T1014_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
