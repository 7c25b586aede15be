#pragma once
#include "GenericFormPage.h"

// The page of British Columbia Schedule 12: the form's fields in their order, bound by name.
class TaxForm_BC_Sch12_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_BC_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
