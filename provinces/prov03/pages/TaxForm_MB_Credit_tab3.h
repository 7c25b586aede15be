#pragma once
#include "SameNameBindingPage.h"

// MB479 Manitoba Credits: renters tax credit. Its designer layout names each widget after the field it shows.
class TaxForm_MB_Credit_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Credit_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
