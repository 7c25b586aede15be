#include "DataWST778EarnedIncome.h"

DataWST778EarnedIncome::DataWST778EarnedIncome()
    : CWSBaseData()
    , fld_ws_earnincome(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_adjustment(0.0, 0)
    , fld_ws_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_earnincome, "fld_ws_earnincome");
    addField(fld_ws_adjustment, "fld_ws_adjustment");
    addField(fld_ws_total, "fld_ws_total");
}

int DataWST778EarnedIncome::Calculate()
{
    fld_ws_total = keepAtLeastZero(fld_ws_adjustment) + fld_ws_earnincome.value;
    return 0;
}
