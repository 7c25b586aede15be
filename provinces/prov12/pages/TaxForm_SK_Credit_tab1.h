#pragma once
#include "SameNameBindingPage.h"

// The SK479 page; each child row offers the return's dependants. Its designer layout names each widget after the field it shows.
class TaxForm_SK_Credit_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_SK_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
