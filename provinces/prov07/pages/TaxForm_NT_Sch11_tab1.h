#pragma once
#include "GenericFormPage.h"

// The page of Northwest Territories Schedule 11.
class TaxForm_NT_Sch11_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NT_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
