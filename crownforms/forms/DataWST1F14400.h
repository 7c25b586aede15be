#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 14400 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_14400"; the fields are registered in this order.
class DataWST1F14400 : public CWSBaseData {
public:
    DataWST1F14400();
    int Calculate() override;

    CFloatField fld_ws_144_slip;  // A
    CFloatField fld_ws_144_other;  // E
    CFloatField fld_ws_144_total;  // A
};
