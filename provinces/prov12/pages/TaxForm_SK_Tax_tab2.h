#pragma once
#include "SameNameBindingPage.h"

// The page of lines 33 to 57 of SK428, with the claim box of the disability worksheet. Its designer layout names each widget after the field it shows.
class TaxForm_SK_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_SK_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
