#pragma once
#include "WorksheetLinesPage.h"

class BaseTaxPage;
class DataWSAdoptionExpense;

// Adoption expenses of up to six children: for each, the expenses less the reimbursements and
// the part the other adoptive parent claims, up to the maximum per child; then the total.
class WSAdoptionExpense_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    WSAdoptionExpense_tab1(DataWSAdoptionExpense* data, CTaxData_Form* form, BaseTaxPage* parent);
};
