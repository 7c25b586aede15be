#pragma once
#include "GenericFormPage.h"

// The YT428 page of the Yukon tax.
class TaxForm_YT_Tax_tab3 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_YT_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
