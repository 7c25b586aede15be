#pragma once
#include "SameNameBindingPage.h"

// T1005 Manitoba Tuition Fee Income Tax Rebate. Its designer layout names each widget after the field it shows.
class TaxForm_T1005_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1005_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
