#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 1 worksheet of Schedule 9: donations to registered charities from the slips and as
// entered. Held by TaxData_Sch9 as "fld_ws_1"; the fields are registered in this order.
class DataWSSch9Line1 : public CWSBaseData {
public:
    DataWSSch9Line1();
    int Calculate() override;

    CFloatField fld_1_fromslip;  // from T4 and T4A box 46 (set by the driver)
    CFloatField fld_1_fromother;  // entered by the user, not below 0
    CFloatField fld_total;  // the two together
};
