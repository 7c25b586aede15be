#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 24900 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_24900"; the fields are registered in this order.
class DataWST1F24900 : public CWSBaseData {
public:
    DataWST1F24900();
    int Calculate() override;

    CFloatField fld_ws_249_from_slip;  // A
    CFloatField fld_ws_249_from_T1212;  // A
    CFloatField fld_ws_249_from5570;  // E
    CFloatField fld_ws_249_other;  // E
    CFloatField fld_ws_249_total;  // E
};
