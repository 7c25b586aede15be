#include "DataWST1F14400.h"

DataWST1F14400::DataWST1F14400()
    : CWSBaseData(),
      fld_ws_144_slip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_144_other(0.0, 0),
      fld_ws_144_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_144_slip, "fld_ws_144_slip");
    addField(fld_ws_144_other, "fld_ws_144_other");
    addField(fld_ws_144_total, "fld_ws_144_total");
}

int DataWST1F14400::Calculate()
{
    keepAtLeastZero(fld_ws_144_other);
    fld_ws_144_total = fld_ws_144_slip.value + fld_ws_144_other.value;
    return 0;
}
