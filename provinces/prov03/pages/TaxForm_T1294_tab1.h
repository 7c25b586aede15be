#pragma once
#include "SameNameBindingPage.h"

// T1294 Manitoba Green Energy Equipment Tax Credit. Its designer layout names each widget after the field it shows.
class TaxForm_T1294_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1294_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
