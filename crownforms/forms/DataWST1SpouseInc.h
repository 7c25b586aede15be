#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Spouse's income worksheet.
// Held by the return form TaxData_T1New as "fld_ws_spouseinc"; the fields are registered in this order.
class DataWST1SpouseInc : public CWSBaseData {
public:
    DataWST1SpouseInc();
    int Calculate() override;

    CFloatField fld_SpouseIncomeLine236;  // E
    CFloatField fld_5230;  // E 52300
    CFloatField fld_5368;  // E 53680
    CFloatField fld_5263;  // E 52630
    CFloatField fld_5267;  // E 52670
    CFloatField fld_SpouseIncomeLine260;  // E
};
