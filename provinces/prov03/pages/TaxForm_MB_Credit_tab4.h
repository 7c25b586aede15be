#pragma once
#include "SameNameBindingPage.h"

// MB479 Manitoba Credits: seniors school tax rebate and assistance received. Its designer layout names each widget after the field it shows.
class TaxForm_MB_Credit_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Credit_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
