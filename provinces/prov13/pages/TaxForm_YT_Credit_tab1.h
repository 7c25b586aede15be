#pragma once
#include "SameNameBindingPage.h"

// YT479: the Yukon credits. Lines 3 and 4 come from Schedule 14 and lead there; the fertility and
// surrogacy question is a yes (0) or no (1) choice.
class TaxForm_YT_Credit_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_YT_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
