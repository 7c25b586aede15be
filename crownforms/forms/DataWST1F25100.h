#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 25100 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_25100"; the fields are registered in this order.
class DataWST1F25100 : public CWSBaseData {
public:
    DataWST1F25100();
    int Calculate() override;

    CFloatField fld_ws_5353;  // E
    CFloatField fld_ws_6810_from251;  // E
    CFloatField fld_ws_6792;  // E
    CFloatField fld_251_fromslip;  // E
    CFloatField fld_251_other;  // E
    CFloatField fld_ws_251;  // A
};
