#include "DataWST1F25100.h"

DataWST1F25100::DataWST1F25100()
    : CWSBaseData(),
      fld_ws_5353(0.0, 0),
      fld_ws_6810_from251(0.0, 0),
      fld_ws_6792(0.0, 0),
      fld_251_fromslip(0.0, 0),
      fld_251_other(0.0, 0),
      fld_ws_251(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_5353, "fld_ws_5353");
    addField(fld_ws_6810_from251, "fld_ws_6810_from251");
    addField(fld_ws_6792, "fld_ws_6792");
    addField(fld_251_fromslip, "fld_251_fromslip");
    addField(fld_251_other, "fld_251_other");
    addField(fld_ws_251, "fld_ws_251");
}

int DataWST1F25100::Calculate()
{
    keepAtLeastZero(fld_ws_5353);
    keepAtLeastZero(fld_ws_6810_from251);
    fld_ws_251 = fld_ws_5353.value + fld_ws_6810_from251.value + fld_ws_6792.value + fld_251_fromslip.value
                 + fld_251_other.value;
    keepAtLeastZero(fld_ws_251);
    return 0;
}
