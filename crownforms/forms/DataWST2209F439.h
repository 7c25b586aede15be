#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Foreign tax credit form: worksheet of line 43900, the net foreign business income.
// Held by TaxData_T2209_2036 as "fld_ws_439"; the fields are registered in this order.
class DataWST2209F439 : public CWSBaseData {
public:
    DataWST2209F439();
    // The total of the two amounts.
    int Calculate() override;

    CFloatField fld_ws_bsincome_fromslip;  // A, from slips
    CFloatField fld_ws_bsincome_other;  // E, entered
    CFloatField fld_ws_439;  // A
};
