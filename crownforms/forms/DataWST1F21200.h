#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 21200 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_212"; the fields are registered in this order.
class DataWST1F21200 : public CWSBaseData {
public:
    DataWST1F21200();
    int Calculate() override;

    CFloatField fld_ws_212fromT4;  // A
    CFloatField fld_ws_212fromother;  // E
    CFloatField fld_ws_212;  // A
};
