#include "DataWST2209F433.h"

DataWST2209F433::DataWST2209F433()
    : CWSBaseData()
    , fld_ws_nbincome_fromslip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_nbincome_other(0.0, 0)
    , fld_nbincome_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_nbincome_fromslip, "fld_ws_nbincome_fromslip");
    addField(fld_ws_nbincome_other, "fld_ws_nbincome_other");
    addField(fld_nbincome_total, "fld_nbincome_total");
}

int DataWST2209F433::Calculate()
{
    fld_nbincome_total = fld_ws_nbincome_fromslip.value + fld_ws_nbincome_other.value;
    keepAtLeastZero(fld_nbincome_total);
    return 0;
}
