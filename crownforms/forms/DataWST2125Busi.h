#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Business or professional income worksheet of the T2125 statement, held twice by it: behind
// the gross sales line ("fld_ws_busi_sales") and behind the professional fees line
// ("fld_ws_prof_fee"). Its first amount is the gross income the statement takes; the other
// three are the supporting amounts the return reads for the income part in use.
class DataWST2125Busi : public CWSBaseData {
public:
    DataWST2125Busi();
    // Everything is entered on the worksheet page; nothing to compute.
    int Calculate() override;

    CFloatField fld_ws_a;     // business or commission income
    CFloatField fld_ws_5345;  // income with tax withheld, code 53450
    CFloatField fld_ws_5507;  // RRSP earned income calculation, code 55070
    CFloatField fld_ws_6765;  // tax shelter loss or deduction, code 67650
};
