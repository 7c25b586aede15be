#pragma once
#include "SameNameBindingPage.h"

// Page 1 of the farming statement: identification, Internet activities, Part 3
// income and the supporting fields. Its widgets carry the statement's field
// names and are bound by them.
class TaxForm_T2042New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2042New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
