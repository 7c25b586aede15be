#pragma once
#include "SameNameBindingPage.h"

// T1285: the Nova Scotia equity tax credit, its carryback and carryforward.
// Its designer layout names each widget after the field it shows.
class TaxForm_T1285New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1285New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
