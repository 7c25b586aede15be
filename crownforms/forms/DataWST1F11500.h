#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 11500 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_11500"; the fields are registered in this order.
class DataWST1F11500 : public CWSBaseData {
public:
    DataWST1F11500();
    int Calculate() override;

    CFloatField fld_115_box16_t4a;  // A
    CFloatField fld_ws_9907;  // A
    CFloatField fld_ws_115_fromOtherSlip;  // A
    CFloatField fld_ws_ussec;  // E
    CBoolField fld_ussec_50percent;  // C
    CFloatField fld_ws_115_IRA;  // E
    CFloatField fld_ws_115_T2205;  // A
    CFloatField fld_ws_otherpension;  // E
    CFloatField fld_ws_115_total;  // A
};
