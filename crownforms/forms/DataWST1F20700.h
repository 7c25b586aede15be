#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 20700 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_207"; the fields are registered in this order.
class DataWST1F20700 : public CWSBaseData {
public:
    DataWST1F20700();
    int Calculate() override;

    CFloatField fld_ws_207_fromslip;  // A
    CFloatField fld_ws_207_other;  // E
    CFloatField fld_ws_207_RC267;  // A
    CFloatField fld_ws_207_RC268;  // A
    CFloatField fld_ws_207_RC269;  // A
    CFloatField fld_ws_207;  // A
};
