#include "DataWST2209F431.h"

DataWST2209F431::DataWST2209F431()
    : CWSBaseData()
    , fld_ws_1_fromslip(0.0, 0)
    , fld_ws_1_other(0.0, 0)
    , fld_nbtax_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_1_fromslip, "fld_ws_1_fromslip");
    addField(fld_ws_1_other, "fld_ws_1_other");
    addField(fld_nbtax_total, "fld_nbtax_total");
}

int DataWST2209F431::Calculate()
{
    fld_nbtax_total = fld_ws_1_fromslip.value + fld_ws_1_other.value;
    return 0;
}
