#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 12900 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_129"; the fields are registered in this order.
class DataWST1F12900 : public CWSBaseData {
public:
    DataWST1F12900();
    int Calculate() override;

    CFloatField fld_ws_9908;  // A
    CFloatField fld_ws_129_otherslip;  // A
    CFloatField fld_ws_5344_from129;  // E
    CFloatField fld_ws_129_fromslip;  // E
    CFloatField fld_ws_5508;  // E
    CFloatField fld_ws_5511;  // E
    CFloatField fld_ws_129_fromT2205;  // A
    CFloatField fld_ws_129_other;  // E
    CFloatField fld_ws_12900;  // A
};
