#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Foreign tax credit form: worksheet of line 43300, the net foreign non-business income.
// Held by TaxData_T2209_2036 as "fld_ws433"; the fields are registered in this order.
class DataWST2209F433 : public CWSBaseData {
public:
    DataWST2209F433();
    // The total of the two amounts, kept at least 0.
    int Calculate() override;

    CFloatField fld_ws_nbincome_fromslip;  // A, from slips
    CFloatField fld_ws_nbincome_other;  // E, entered
    CFloatField fld_nbincome_total;  // A
};
