#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 43700 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_43700"; the fields are registered in this order.
class DataWST1F43700 : public CWSBaseData {
public:
    DataWST1F43700();
    int Calculate() override;

    CFloatField fld_ws437_otherthan_quebec;  // E
    CFloatField fld_ws_5349;  // E
    CFloatField fld_ws_5350;  // E
    CFloatField fld_ws437_T1032;  // A
    CFloatField fld_ws437_other;  // E
    CFloatField fld_ws437;  // A
};
