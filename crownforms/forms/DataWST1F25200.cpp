#include "DataWST1F25200.h"
#include "FormkitTypes.h"

DataWST1F25200::DataWST1F25200()
    : CWSBaseData(),
      fld_ws_5492(0.0, 0),
      fld_ws_5496(0.0, 0),
      fld_ws_252_other(0.0, 0),
      fld_ws_25200(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_5492, "fld_ws_5492");
    addField(fld_ws_5496, "fld_ws_5496");
    addField(fld_ws_252_other, "fld_ws_252_other");
    addField(fld_ws_25200, "fld_ws_25200");
}

int DataWST1F25200::CalcResult(double limit)
{
    keepAtLeastZero(fld_ws_252_other);
    keepAtLeastZero(fld_ws_5492);
    if (limit >= formkit::kMinAmount && fld_ws_5496.value > limit)
        fld_ws_5496.value = limit;
    keepAtLeastZero(fld_ws_5496);
    fld_ws_25200 = fld_ws_5496.value + fld_ws_252_other.value + fld_ws_5492.value;
    return 0;
}
