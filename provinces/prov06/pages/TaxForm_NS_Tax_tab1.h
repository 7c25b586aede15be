#pragma once
#include "GenericFormPage.h"

// The NS428 page of the tax on taxable income and the credits of lines 9 to 20, one row per
// field; it also shows the spouse amount base (line 11), which the form does not store.
class TaxForm_NS_Tax_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_NS_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

protected:
    void AssociateFormData() override;
};
