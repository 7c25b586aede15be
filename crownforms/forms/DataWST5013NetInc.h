#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Partnership summary: net income of one partnership, held five times by CTaxData_T5013 as
// "fld_ws_netincome_1" to "fld_ws_netincome_5"; the fields are registered in this order.
// Only the first two amounts make the net income; the others are the supporting amounts the
// page shows beside them.
class DataWST5013NetInc : public CWSBaseData {
public:
    DataWST5013NetInc();
    // fld_ws_netinc := fld_ws_9946 + fld_ws_9951.
    int Calculate() override;

    CFloatField fld_ws_9946;
    CFloatField fld_ws_9951;
    CFloatField fld_ws_netinc;
    CFloatField fld_ws_6765;
    CFloatField fld_ws_6810;
    CFloatField fld_ws_6808;
    CFloatField fld_ws_5495;
    CFloatField fld_ws_5507;
    CFloatField fld_ws_5345;
    CFloatField fld_ws_5354;
};
