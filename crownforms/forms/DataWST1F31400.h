#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 31400 worksheet, pension income amount.
// Held by the return form TaxData_T1New as "fld_ws_31400"; the fields are registered in this order.
class DataWST1F31400 : public CWSBaseData {
public:
    DataWST1F31400();
    int Calculate() override;

    CFloatField fld_ws314_1;  // A
    CFloatField fld_ws314_2;  // A
    CFloatField fld_ws314_3;  // A
    CFloatField fld_ws314_4;  // E
    CFloatField fld_ws314_5;  // A
    CFloatField fld_ws314_6;  // A
    CFloatField fld_ws314_7;  // E
    CFloatField fld_ws314_A;  // A
};
