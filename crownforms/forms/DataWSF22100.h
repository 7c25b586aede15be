#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Dividend and interest worksheet: carrying charges and interest expenses (line 22100).
// Held by TaxData_WS_D1 as "fld_ws_charge_1"; the fields are registered in this order.
class DataWSF22100 : public CWSBaseData {
public:
    DataWSF22100();
    // The total of the two amounts.
    int Calculate() override;

    CFloatField fld_carrycharge_slip;  // from the slips (set by the driver)
    CFloatField fld_carrycharge_other;  // entered
    CFloatField fld_total;
};
