#pragma once
#include "SameNameBindingPage.h"

// The page of BC479: the renter's credit and the total: the form's fields in their order, bound by
// name. Its designer layout names each widget after the field it shows.
class TaxForm_BC_Credit_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_BC_Credit_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
