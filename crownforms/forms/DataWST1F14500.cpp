#include "DataWST1F14500.h"

DataWST1F14500::DataWST1F14500()
    : CWSBaseData(),
      fld_ws_145_slip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_145_other(0.0, 0),
      fld_ws_145_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_145_slip, "fld_ws_145_slip");
    addField(fld_ws_145_other, "fld_ws_145_other");
    addField(fld_ws_145_total, "fld_ws_145_total");
}

int DataWST1F14500::Calculate()
{
    keepAtLeastZero(fld_ws_145_other);
    fld_ws_145_total = fld_ws_145_slip.value + fld_ws_145_other.value;
    return 0;
}
