#pragma once
#include "SameNameBindingPage.h"

// T1272: the direct equity tax credit claim and its carry-backs. Line 7 shows line 3's field
// (the form's own copy of it has no widget); line 13 shows the sum of lines 10 to 12 again.
class TaxForm_T1272_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1272_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
