#pragma once
#include "SameNameBindingPage.h"

// T1258: the small business investor tax credit, its carryback and carryforward.
// Its designer layout names each widget after the field it shows.
class TaxForm_T1258New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1258New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
