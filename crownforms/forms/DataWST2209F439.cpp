#include "DataWST2209F439.h"

DataWST2209F439::DataWST2209F439()
    : CWSBaseData()
    , fld_ws_bsincome_fromslip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_bsincome_other(0.0, 0)
    , fld_ws_439(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_bsincome_fromslip, "fld_ws_bsincome_fromslip");
    addField(fld_ws_bsincome_other, "fld_ws_bsincome_other");
    addField(fld_ws_439, "fld_ws_439");
}

int DataWST2209F439::Calculate()
{
    fld_ws_439 = fld_ws_bsincome_fromslip.value + fld_ws_bsincome_other.value;
    return 0;
}
