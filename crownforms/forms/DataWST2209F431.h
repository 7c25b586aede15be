#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Foreign tax credit form: worksheet of line 1, the non-business income tax paid.
// Held by TaxData_T2209_2036 as "fld_ws431"; the fields are registered in this order.
class DataWST2209F431 : public CWSBaseData {
public:
    DataWST2209F431();
    // The total of the two amounts.
    int Calculate() override;

    CFloatField fld_ws_1_fromslip;  // E, from slips
    CFloatField fld_ws_1_other;  // E, entered
    CFloatField fld_nbtax_total;  // A0
};
