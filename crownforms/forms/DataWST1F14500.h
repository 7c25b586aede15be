#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 14500 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_14500"; the fields are registered in this order.
class DataWST1F14500 : public CWSBaseData {
public:
    DataWST1F14500();
    int Calculate() override;

    CFloatField fld_ws_145_slip;  // A
    CFloatField fld_ws_145_other;  // E
    CFloatField fld_ws_145_total;  // A
};
