#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 23200 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_23200"; the fields are registered in this order.
class DataWST1F23200 : public CWSBaseData {
public:
    DataWST1F23200();
    int Calculate() override;

    CFloatField fld_ws_232_5351;  // A
    CFloatField fld_ws_232_5351_other;  // E
    CFloatField fld_ws_232_5351_total;  // A
    CFloatField fld_ws_232_5479;  // A
    CFloatField fld_ws_232_5479_other;  // E
    CFloatField fld_ws_232_5479_total;  // A
    CFloatField fld_ws_232_6836;  // A
    CFloatField fld_ws_232_unusedForeignNonBusiTax;  // A
    CFloatField fld_ws_232_5359;  // E
    CFloatField fld_ws_232_5337;  // E
    CFloatField fld_ws_232_otherslips_forms;  // E
    CFloatField fld_ws232_RDSP_repayment;  // E
    CFloatField fld_ws_232_other;  // E
    CFloatField fld_ws_23200;  // A
    CFloatField fld_ws_232_6765;  // E
    CFloatField fld_ws_232_6808;  // E
    CFloatField fld_ws_232_6782;  // E
    CFloatField fld_ws_232_6784;  // E
    CFloatField fld_ws_232_6786;  // E
};
