#pragma once
#include "GenericFormPage.h"

// The YT428 page of the credits from line 29 to line 49.
class TaxForm_YT_Tax_tab2 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_YT_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
