#pragma once
#include "SameNameBindingPage.h"

// MB428 Manitoba Tax: Part A and the credits to line 29. Its designer layout names each widget after the field it shows.
class TaxForm_MB_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
