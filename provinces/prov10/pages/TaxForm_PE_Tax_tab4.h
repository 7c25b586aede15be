#pragma once
#include "SameNameBindingPage.h"

// PE428 page 4: the low-income tax reduction, the foreign tax, political contribution, equity
// and volunteer firefighter credits, and the reduction left for the spouse (lines 74 to 101).
class TaxForm_PE_Tax_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_PE_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
