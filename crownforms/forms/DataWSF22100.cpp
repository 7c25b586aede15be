#include "DataWSF22100.h"

DataWSF22100::DataWSF22100()
    : CWSBaseData()
    , fld_carrycharge_slip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_carrycharge_other(0.0, 0)
    , fld_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_carrycharge_slip, "fld_carrycharge_slip");
    addField(fld_carrycharge_other, "fld_carrycharge_other");
    addField(fld_total, "fld_total");
}

int DataWSF22100::Calculate()
{
    fld_total = fld_carrycharge_slip.value + fld_carrycharge_other.value;
    return 0;
}
