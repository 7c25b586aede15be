#pragma once
#include "GenericFormPage.h"

// The page of Northwest Territories Schedule 2.
class TaxForm_NT_Sch2_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NT_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
