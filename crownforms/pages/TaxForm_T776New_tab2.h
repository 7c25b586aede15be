#pragma once
#include "BaseTaxPage.h"

// Page 2 of the rental statement: expenses and net income.
class TaxForm_T776New_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T776New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
