#include "DataWST1F21300.h"

DataWST1F21300::DataWST1F21300()
    : CWSBaseData(),
      fld_ws_213_rc62(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_213_other(0.0, 0),
      fld_ws_213(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_213_rc62, "fld_ws_213_rc62");
    addField(fld_ws_213_other, "fld_ws_213_other");
    addField(fld_ws_213, "fld_ws_213");
}

int DataWST1F21300::Calculate()
{
    fld_ws_213 = fld_ws_213_rc62.value + fld_ws_213_other.value;
    return 0;
}
