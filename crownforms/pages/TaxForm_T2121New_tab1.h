#pragma once
#include "SameNameBindingPage.h"

// Page 1 of the fishing statement: identification (with the overwrite box of a
// shared statement), Internet activities, income and the supporting fields. Its
// widgets carry the statement's field names and are bound by them.
class TaxForm_T2121New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2121New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
