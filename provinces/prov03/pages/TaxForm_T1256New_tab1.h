#pragma once
#include "SameNameBindingPage.h"

// T1256 Manitoba Community Enterprise Development Tax Credit. Its designer layout names each widget after the field it shows.
class TaxForm_T1256New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1256New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
