#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 32400 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_32400"; the fields are registered in this order.
class DataWST1F32400 : public CWSBaseData {
public:
    DataWST1F32400();
    // fld_claim = fld_324 × factor; returns fld_claim. Keeps the base Calculate.
    double CalcResult(double factor);

    CFloatField fld_324;  // E 324
    CFloatField fld_claim;  // A
};
