#pragma once
#include "SameNameBindingPage.h"

// The first capital cost allowance page of the farming statement: the Area A
// chart rows, its totals and the properties acquired before 1972. Its widgets
// carry the statement's field names and are bound by them.
class TaxForm_T2042New_CCA01 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2042New_CCA01(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
