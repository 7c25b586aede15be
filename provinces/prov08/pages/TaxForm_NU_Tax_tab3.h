#pragma once
#include "GenericFormPage.h"

// The NU428 page of the territorial tax, with the chart of children under 6.
class TaxForm_NU_Tax_tab3 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NU_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
