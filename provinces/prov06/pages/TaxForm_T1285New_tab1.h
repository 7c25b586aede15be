#pragma once
#include "GenericFormPage.h"

// The T1285 page, one row per field.
class TaxForm_T1285New_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_T1285New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
