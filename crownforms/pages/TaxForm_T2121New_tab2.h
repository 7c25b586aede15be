#pragma once
#include "SameNameBindingPage.h"

// Page 2 of the fishing statement: the expenses, net income and other amounts
// deductible from the share of partnership income. Its widgets carry the
// statement's field names and are bound by them.
class TaxForm_T2121New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2121New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
