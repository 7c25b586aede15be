#pragma once
#include "SameNameBindingPage.h"

// MB479 Manitoba Credits: family income and the personal tax credit. Its designer layout names each widget after the field it shows.
class TaxForm_MB_Credit_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
