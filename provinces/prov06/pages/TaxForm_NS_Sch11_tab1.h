#pragma once
#include "GenericFormPage.h"

// The page of Schedule NS(S11), one row per field.
class TaxForm_NS_Sch11_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NS_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
