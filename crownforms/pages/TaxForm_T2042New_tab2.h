#pragma once
#include "SameNameBindingPage.h"

// Page 2 of the farming statement: Part 4 expenses and Part 5 net income.
// Its widgets carry the statement's field names and are bound by them.
class TaxForm_T2042New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2042New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
