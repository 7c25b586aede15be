#include "DataWST2209F434.h"

DataWST2209F434::DataWST2209F434()
    : CWSBaseData()
    , fld_ws_4_fromslip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_4_other(0.0, 0)
    , fld_ws_434(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_4_fromslip, "fld_ws_4_fromslip");
    addField(fld_ws_4_other, "fld_ws_4_other");
    addField(fld_ws_434, "fld_ws_434");
}

int DataWST2209F434::Calculate()
{
    fld_ws_434 = fld_ws_4_fromslip.value + fld_ws_4_other.value;
    return 0;
}
