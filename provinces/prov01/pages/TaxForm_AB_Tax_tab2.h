#pragma once
#include "SameNameBindingPage.h"

// The page of lines 34 to 58 of AB428, with the claim box of the disability worksheet. Its designer layout names each widget after the field it shows.
class TaxForm_AB_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_AB_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
