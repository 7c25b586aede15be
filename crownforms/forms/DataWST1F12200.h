#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"

// Line 12200 worksheet.
// Held by the return form TaxData_T1New as "fld_ws_12200"; the fields are registered in this order.
class DataWST1F12200 : public CWSBaseData {
public:
    DataWST1F12200();
    int Calculate() override;

    CStringField fld_partnership_specify_1;  // T
    CFloatField fld_partnership_1;  // A
    CStringField fld_partnership_specify_2;  // T
    CFloatField fld_partnership_2;  // E
    CStringField fld_partnership_specify_3;  // T
    CFloatField fld_partnership_3;  // E
    CStringField fld_partnership_specify_4;  // T
    CFloatField fld_partnership_4;  // E
    CFloatField fld_ws_12200;  // A
    CBoolField fld_review_122;  // C
    CFloatField fld_122_6784;  // E
    CFloatField fld_122_6765;  // E
    CFloatField fld_122_5354;  // E
    CIntField fld_5330;  // N
};
