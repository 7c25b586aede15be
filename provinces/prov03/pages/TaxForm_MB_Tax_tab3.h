#pragma once
#include "SameNameBindingPage.h"

// MB428 Manitoba Tax: Part C, lines 58 to 82. Its designer layout names each widget after the field it shows.
class TaxForm_MB_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
