#pragma once
#include "GenericFormPage.h"

// The page of NT479, the cost-of-living credits.
class TaxForm_NT_Credit_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NT_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
