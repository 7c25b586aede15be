#pragma once
#include "SameNameBindingPage.h"

// MB428 Manitoba Tax: the credits, lines 30 to 57. Its designer layout names each widget after the field it shows.
class TaxForm_MB_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
