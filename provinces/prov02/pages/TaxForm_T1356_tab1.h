#pragma once
#include "GenericFormPage.h"

// The page of T1356: the form's fields in their order, bound by name.
class TaxForm_T1356_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_T1356_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
