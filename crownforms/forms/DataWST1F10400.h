#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 10400 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_10400"; the fields are registered in this order.
class DataWST1F10400 : public CWSBaseData {
public:
    DataWST1F10400();
    int Calculate() override;

    CFloatField fld_ws_104_fromslip_wagelossrep;  // A
    CFloatField fld_ws_104_fromslip_other;  // A
    CFloatField fld_ws_104_box30_t4;  // A
    CFloatField fld_ws_104_other;  // E
    CFloatField fld_ws_104_total;  // A
    CFloatField fld_ws_9916;  // E
};
