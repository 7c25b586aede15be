#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 25200 worksheet, non-capital losses of other years.
// Held by the return form TaxData_T1New as "fld_ws_25200"; the fields are registered in this order.
class DataWST1F25200 : public CWSBaseData {
public:
    DataWST1F25200();
    // Computed with last year's restricted farm loss balance as the limit of the claim
    // fld_ws_5496; keeps the base Calculate. Always 0.
    int CalcResult(double limit);

    CFloatField fld_ws_5492;  // E
    CFloatField fld_ws_5496;  // E
    CFloatField fld_ws_252_other;  // E
    CFloatField fld_ws_25200;  // A
};
