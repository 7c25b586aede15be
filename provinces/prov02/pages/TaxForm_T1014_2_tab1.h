#pragma once
#include "SameNameBindingPage.h"

// The page of T1014-2. Its designer layout names each widget after the field it shows.
class TaxForm_T1014_2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1014_2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
