#pragma once
#include "SameNameBindingPage.h"

// T1256-1 Manitoba Small Business Venture Capital Tax Credit. Its designer layout names each widget after the field it shows.
class TaxForm_T1256_1_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1256_1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
