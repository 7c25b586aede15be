#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Foreign tax credit form: worksheet of line 4, the business income tax paid.
// Held by TaxData_T2209_2036 as "fld_ws_434"; the fields are registered in this order.
class DataWST2209F434 : public CWSBaseData {
public:
    DataWST2209F434();
    // The total of the two amounts.
    int Calculate() override;

    CFloatField fld_ws_4_fromslip;  // A, from slips
    CFloatField fld_ws_4_other;  // E, entered
    CFloatField fld_ws_434;  // A
};
