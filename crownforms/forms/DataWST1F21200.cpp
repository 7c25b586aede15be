#include "DataWST1F21200.h"

DataWST1F21200::DataWST1F21200()
    : CWSBaseData(),
      fld_ws_212fromT4(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_212fromother(0.0, 0),
      fld_ws_212(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_212fromT4, "fld_ws_212fromT4");
    addField(fld_ws_212fromother, "fld_ws_212fromother");
    addField(fld_ws_212, "fld_ws_212");
}

int DataWST1F21200::Calculate()
{
    keepAtLeastZero(fld_ws_212fromother);
    fld_ws_212 = fld_ws_212fromT4.value + fld_ws_212fromother.value;
    return 0;
}
