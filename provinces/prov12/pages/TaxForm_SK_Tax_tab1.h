#pragma once
#include "SameNameBindingPage.h"

// The page of the tax on taxable income and lines 9 to 32 of SK428; it also shows the spouse amount base (line 11), which the form does not store. Its designer layout names each widget after the field it shows.
class TaxForm_SK_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_SK_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
