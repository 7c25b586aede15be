#include "DataWST1F10400.h"

DataWST1F10400::DataWST1F10400()
    : CWSBaseData(),
      fld_ws_104_fromslip_wagelossrep(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_104_fromslip_other(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_104_box30_t4(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_104_other(0.0, 0),
      fld_ws_104_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_9916(0.0, 0)
{
    addField(fld_ws_104_fromslip_wagelossrep, "fld_ws_104_fromslip_wagelossrep");
    addField(fld_ws_104_fromslip_other, "fld_ws_104_fromslip_other");
    addField(fld_ws_104_box30_t4, "fld_ws_104_box30_t4");
    addField(fld_ws_104_other, "fld_ws_104_other");
    addField(fld_ws_104_total, "fld_ws_104_total");
    addField(fld_ws_9916, "fld_ws_9916");
}

int DataWST1F10400::Calculate()
{
    keepAtLeastZero(fld_ws_104_other);
    fld_ws_104_total = fld_ws_104_fromslip_wagelossrep.value + fld_ws_104_fromslip_other.value
                       + fld_ws_104_box30_t4.value + fld_ws_104_other.value;
    // fld_ws_9916 is not used.
    return 0;
}
