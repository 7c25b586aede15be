#pragma once
#include "GenericFormPage.h"

// The page of Prince Edward Island Schedule 11.
class TaxForm_PE_Sch11_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_PE_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
