#pragma once
#include "SameNameBindingPage.h"

// T1256-2 Manitoba Employee Share Purchase Tax Credit. Its designer layout names each widget after the field it shows.
class TaxForm_T1256_2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1256_2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
