#pragma once
#include "BaseTaxPage.h"

// Page 4 of the rental statement: Charts A and B of non-compliant short-term rentals.
class TaxForm_T776New_tab4 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T776New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
