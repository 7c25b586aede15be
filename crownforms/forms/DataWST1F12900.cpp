#include "DataWST1F12900.h"

DataWST1F12900::DataWST1F12900()
    : CWSBaseData(),
      fld_ws_9908(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_129_otherslip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_5344_from129(0.0, 0),
      fld_ws_129_fromslip(0.0, 0),
      fld_ws_5508(0.0, 0),
      fld_ws_5511(0.0, 0),
      fld_ws_129_fromT2205(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_129_other(0.0, 0),
      fld_ws_12900(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_9908, "fld_ws_9908");
    addField(fld_ws_129_otherslip, "fld_ws_129_otherslip");
    addField(fld_ws_5344_from129, "fld_ws_5344_from129");
    addField(fld_ws_129_fromslip, "fld_ws_129_fromslip");
    addField(fld_ws_5508, "fld_ws_5508");
    addField(fld_ws_5511, "fld_ws_5511");
    addField(fld_ws_129_fromT2205, "fld_ws_129_fromT2205");
    addField(fld_ws_129_other, "fld_ws_129_other");
    addField(fld_ws_12900, "fld_ws_12900");
}

int DataWST1F12900::Calculate()
{
    fld_ws_12900 = fld_ws_9908.value + fld_ws_129_otherslip.value + fld_ws_5508.value + fld_ws_5511.value
                   + fld_ws_129_fromT2205.value + fld_ws_129_other.value;
    keepAtLeastZero(fld_ws_12900);
    // fld_ws_5344_from129 and fld_ws_129_fromslip are not added.
    return 0;
}
