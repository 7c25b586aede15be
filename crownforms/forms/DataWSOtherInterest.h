#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Dividend and interest worksheet: other interest income, in four entered amounts.
// Held by TaxData_WS_D1 as "fld_ws_interest_2"; the fields are registered in this order.
class DataWSOtherInterest : public CWSBaseData {
public:
    DataWSOtherInterest();
    // The four amounts, each kept at least 0 (a negative entry is rewritten to 0), and their sum.
    int Calculate() override;

    CFloatField fld_ws_9909_2;
    CFloatField fld_ws_9910_2;
    CFloatField fld_ws_9911_2;
    CFloatField fld_ws_9912_2;
    CFloatField fld_total;
};
