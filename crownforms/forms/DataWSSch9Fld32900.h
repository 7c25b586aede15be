#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 32900 worksheet of Schedule 9: donations to government bodies from the slips and as
// entered. Held by TaxData_Sch9 as "fld_ws_32900"; the fields are registered in this order.
class DataWSSch9Fld32900 : public CWSBaseData {
public:
    DataWSSch9Fld32900();
    int Calculate() override;

    CFloatField fld_329_fromslip;  // from T4 box 46 given to government bodies (set by the driver)
    CFloatField fld_329_fromother;  // entered by the user
    CFloatField fld_total;  // the two together
};
