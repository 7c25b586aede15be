#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 13000 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_13000"; the fields are registered in this order.
class DataWST1F13000 : public CWSBaseData {
public:
    DataWST1F13000();
    int Calculate() override;

    CFloatField fld_ws_fromslip_130;  // A
    CFloatField fld_ws_fromslip_130_crb;  // E
    CFloatField fld_ws_fromslip_130_crsb;  // E
    CFloatField fld_ws_fromslip_130_crcb;  // E
    CFloatField fld_ws_130_T2205;  // A
    CFloatField fld_ws_other_130;  // E
    CFloatField fld_ws_other_130_6810;  // E
    CFloatField fld_ws_other_130_6811;  // E
    CFloatField fld_ws_130_total;  // E
};
