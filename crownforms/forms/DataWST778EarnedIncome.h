#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Child care expenses form: worksheet of line 6 a, the earned income.
// Held by TaxData_T778New as "fld_ws_6_a"; the fields are registered in this order.
class DataWST778EarnedIncome : public CWSBaseData {
public:
    DataWST778EarnedIncome();
    // The adjustment kept at least 0 (a negative entry is rewritten to 0), plus the earned income.
    int Calculate() override;

    CFloatField fld_ws_earnincome;  // earned income from the return (set by the owner)
    CFloatField fld_ws_adjustment;  // entered
    CFloatField fld_ws_total;
};
