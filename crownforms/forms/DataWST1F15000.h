#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 15000 worksheet: entries only.
// Held by the return form TaxData_T1New as "fld_ws_15000"; the fields are registered in this order.
class DataWST1F15000 : public CWSBaseData {
public:
    DataWST1F15000();

    CFloatField fld_5292;  // E 5292
    CFloatField fld_5293;  // E 5293
};
