#pragma once
#include "GenericFormPage.h"

// The NS428 page of the tax from line 53 to the low-income tax reduction (line 85), one row per field.
class TaxForm_NS_Tax_tab3 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NS_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
