#pragma once
#include "GenericFormPage.h"

// The page of Schedule NB(S12), one row per field.
class TaxForm_NB_Sch12_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NB_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
