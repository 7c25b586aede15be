#include "DataWST1F24900.h"

DataWST1F24900::DataWST1F24900()
    : CWSBaseData(),
      fld_ws_249_from_slip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_249_from_T1212(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_249_from5570(0.0, 0),
      fld_ws_249_other(0.0, 0),
      fld_ws_249_total(0.0, 0)
{
    addField(fld_ws_249_from_slip, "fld_ws_249_from_slip");
    addField(fld_ws_249_from_T1212, "fld_ws_249_from_T1212");
    addField(fld_ws_249_from5570, "fld_ws_249_from5570");
    addField(fld_ws_249_other, "fld_ws_249_other");
    addField(fld_ws_249_total, "fld_ws_249_total");
}

int DataWST1F24900::Calculate()
{
    keepAtLeastZero(fld_ws_249_other);
    fld_ws_249_total = fld_ws_249_from_slip.value + fld_ws_249_from_T1212.value + fld_ws_249_from5570.value
                       + fld_ws_249_other.value;
    return 0;
}
