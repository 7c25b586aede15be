#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"

// T777S: simplified statement of employment expenses for working at home (kept and stored).
class TaxData_T777Covid19 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T777Covid19();

    CIntField fld_Method{-1, FIELD_ATTR_NONE};  // -1 not chosen, 0 flat rate, 1 detailed
    CIntField fld_DaysAtHome{0, FIELD_ATTR_NONE};
    CFloatField fld_Expenses{0.0, 0};
    CFloatField fld_Reimbursed{0.0, 0};
    CFloatField fld_Claim{0.0, 0};
};
