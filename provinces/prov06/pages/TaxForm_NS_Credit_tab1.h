#pragma once
#include "GenericFormPage.h"

// The NS479 page, one row per field.
class TaxForm_NS_Credit_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NS_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
