#pragma once
#include "SameNameBindingPage.h"

// The page of Saskatchewan Schedule 12, the home renovation expenses. Its designer layout names each widget after the field it shows.
class TaxForm_SK_Sch12_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_SK_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
