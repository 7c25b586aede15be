#pragma once
#include "GenericFormPage.h"

// The page of YT432, the Yukon First Nations tax.
class TaxForm_YT_NewC1_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_YT_NewC1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
