#pragma once
#include "SameNameBindingPage.h"

// The page of Alberta Schedule 2. Its designer layout names each widget after the field it shows.
class TaxForm_AB_Sch2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_AB_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
