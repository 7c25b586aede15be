#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 11700 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_11700"; the fields are registered in this order.
class DataWST1F11700 : public CWSBaseData {
public:
    DataWST1F11700();
    int Calculate() override;

    CFloatField fld_UCCB_FromRC62;  // E
    CFloatField fld_UCCB_Other;  // E
    CFloatField fld_ws_11700;  // A
};
