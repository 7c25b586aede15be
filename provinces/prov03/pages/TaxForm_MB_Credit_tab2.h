#pragma once
#include "SameNameBindingPage.h"

// MB479 Manitoba Credits: education property tax credit. Its designer layout names each widget after the field it shows.
class TaxForm_MB_Credit_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
