#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CWSBaseData.h"

// Adoption expenses worksheet: eligible expenses less reimbursements, up to the maximum,
// less what another adoptive parent claims.
class DataWSAdoptionExpense : public CWSBaseData {
public:
    DataWSAdoptionExpense();
    double CalcResult(double maximum);

    CStringField fld_adopt_childname;
    CFloatField fld_adopt_expenses;
    CFloatField fld_adopt_reimbursed;
    CFloatField fld_adopt_net;
    CFloatField fld_adopt_otherparent;
    CFloatField fld_adopt_result;
};
