#pragma once
#include "SameNameBindingPage.h"

// The page of T1231. Its designer layout names each widget after the field it shows.
class TaxForm_T1231_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1231_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
