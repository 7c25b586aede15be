#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 21700 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_217"; the fields are registered in this order.
class DataWST1F21700 : public CWSBaseData {
public:
    DataWST1F21700();
    int Calculate() override;

    CFloatField fld_21698;  // A0 21698
    CFloatField fld_21699;  // A0 21699
    CFloatField fld_ws217_TotalLoss;  // A0
    CFloatField fld_ws_217_reduction1;  // E
    CFloatField fld_ws_217_E;  // A0
    CFloatField fld_ws_217_reduction2;  // E
    CFloatField fld_ws_217_G;  // A0
    CFloatField fld_ws_217_IR;  // A0
    CFloatField fld_21700;  // A0 21700
};
