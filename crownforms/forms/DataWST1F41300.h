#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 41300 worksheet, labour-sponsored funds.
// Held by the return form TaxData_T1New as "fld_ws_41300"; the fields are registered in this order.
class DataWST1F41300 : public CWSBaseData {
public:
    DataWST1F41300();
    int Calculate() override;

    CFloatField fld_413_fromT5006;  // E
    CFloatField fld_413_other;  // E
    CFloatField fld_total;  // A
};
