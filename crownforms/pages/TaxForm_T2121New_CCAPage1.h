#pragma once
#include "SameNameBindingPage.h"

// The first capital cost allowance page of the fishing statement: the Area A
// chart and Area B. Its widgets carry the statement's field names and are bound
// by them.
class TaxForm_T2121New_CCAPage1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2121New_CCAPage1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
