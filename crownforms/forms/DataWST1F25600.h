#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 25600 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_25600"; the fields are registered in this order.
class DataWST1F25600 : public CWSBaseData {
public:
    DataWST1F25600();
    int Calculate() override;

    CFloatField fld_ws256_from_slipT4Ebox21;  // A
    CFloatField fld_ws256_15percentUSSecurity;  // A
    CFloatField fld_ws256_foreignpension;  // E
    CFloatField fld_ws256_foreigninc_undertreaty;  // E
    CFloatField fld_ws256_other;  // E
    CFloatField fld_5285_ws256;  // E
    CFloatField fld_5344_ws256;  // E
    CFloatField fld_5507_ws256;  // E
    CFloatField fld_ws256_total;  // A
};
