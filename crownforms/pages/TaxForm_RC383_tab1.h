#pragma once
#include "SameNameBindingPage.h"

// Tax-Exempt Earned Income and Contributions for a Pooled Registered Pension Plan
class TaxForm_RC383_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC383_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
