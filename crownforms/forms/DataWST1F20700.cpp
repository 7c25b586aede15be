#include "DataWST1F20700.h"

DataWST1F20700::DataWST1F20700()
    : CWSBaseData(),
      fld_ws_207_fromslip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_207_other(0.0, 0),
      fld_ws_207_RC267(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_207_RC268(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_207_RC269(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_207(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_207_fromslip, "fld_ws_207_fromslip");
    addField(fld_ws_207_other, "fld_ws_207_other");
    addField(fld_ws_207_RC267, "fld_ws_207_RC267");
    addField(fld_ws_207_RC268, "fld_ws_207_RC268");
    addField(fld_ws_207_RC269, "fld_ws_207_RC269");
    addField(fld_ws_207, "fld_ws_207");
}

int DataWST1F20700::Calculate()
{
    // The slip amount and the other entry never sum below 0.
    if (-fld_ws_207_fromslip.value > fld_ws_207_other.value)
        fld_ws_207_other.value = -fld_ws_207_fromslip.value;
    fld_ws_207 = fld_ws_207_fromslip.value + fld_ws_207_other.value + fld_ws_207_RC267.value + fld_ws_207_RC268.value
                 + fld_ws_207_RC269.value;
    keepAtLeastZero(fld_ws_207);
    return 0;
}
