#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Dividend and interest worksheet: foreign-source income behind its foreign-source line.
// Held by TaxData_WS_D1 as "fld_ws_foreign_source"; the fields are registered in this order.
class DataWSForeignSource : public CWSBaseData {
public:
    DataWSForeignSource();
    // The total of the two amounts.
    int Calculate() override;

    CFloatField fld_foreginsource_fromslip;  // from the slips (set by the driver)
    CFloatField fld_foreginsource_other;  // entered
    CFloatField fld_total;
};
