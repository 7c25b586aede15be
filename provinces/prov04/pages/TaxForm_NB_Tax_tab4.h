#pragma once
#include "SameNameBindingPage.h"

// NB428 lines 76 to 97: the low-income tax reduction shared between spouses, the political
// contribution and small business investor credits. The base amount and the rate of the
// reduction are amounts the form keeps under no field name.
// Its designer layout names each widget after the field it shows.
class TaxForm_NB_Tax_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NB_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
