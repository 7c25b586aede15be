#include "DataWST1F43700.h"

DataWST1F43700::DataWST1F43700()
    : CWSBaseData(),
      fld_ws437_otherthan_quebec(0.0, 0),
      fld_ws_5349(0.0, 0),
      fld_ws_5350(0.0, 0),
      fld_ws437_T1032(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws437_other(0.0, 0),
      fld_ws437(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws437_otherthan_quebec, "fld_ws437_otherthan_quebec");
    addField(fld_ws_5349, "fld_ws_5349");
    addField(fld_ws_5350, "fld_ws_5350");
    addField(fld_ws437_T1032, "fld_ws437_T1032");
    addField(fld_ws437_other, "fld_ws437_other");
    addField(fld_ws437, "fld_ws437");
}

int DataWST1F43700::Calculate()
{
    // fld_ws_5350 is not added.
    fld_ws437 = fld_ws_5349.value + fld_ws437_otherthan_quebec.value + fld_ws437_T1032.value + fld_ws437_other.value;
    return 0;
}
