#pragma once
#include "SameNameBindingPage.h"

// The page of T1279, the Saskatchewan mineral exploration tax credit. Its designer layout names each widget after the field it shows.
class TaxForm_T1279_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1279_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
