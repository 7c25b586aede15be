#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 21300 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_213"; the fields are registered in this order.
class DataWST1F21300 : public CWSBaseData {
public:
    DataWST1F21300();
    int Calculate() override;

    CFloatField fld_ws_213_rc62;  // A
    CFloatField fld_ws_213_other;  // E
    CFloatField fld_ws_213;  // A
};
