#pragma once
#include "SameNameBindingPage.h"

// The page of the tax on taxable income and lines 16 to 33 of AB428; it also shows the spouse amount base (line 18), which the form does not store. Its designer layout names each widget after the field it shows.
class TaxForm_AB_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_AB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
