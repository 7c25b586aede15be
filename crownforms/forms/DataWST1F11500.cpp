#include "DataWST1F11500.h"

DataWST1F11500::DataWST1F11500()
    : CWSBaseData(),
      fld_115_box16_t4a(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_9907(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_115_fromOtherSlip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_ussec(0.0, 0),
      fld_ussec_50percent(0, 0),
      fld_ws_115_IRA(0.0, 0),
      fld_ws_115_T2205(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_otherpension(0.0, 0),
      fld_ws_115_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_115_box16_t4a, "fld_115_box16_t4a");
    addField(fld_ws_9907, "fld_ws_9907");
    addField(fld_ws_115_fromOtherSlip, "fld_ws_115_fromOtherSlip");
    addField(fld_ws_ussec, "fld_ws_ussec");
    addField(fld_ussec_50percent, "fld_ussec_50percent");
    addField(fld_ws_115_IRA, "fld_ws_115_IRA");
    addField(fld_ws_115_T2205, "fld_ws_115_T2205");
    addField(fld_ws_otherpension, "fld_ws_otherpension");
    addField(fld_ws_115_total, "fld_ws_115_total");
}

int DataWST1F11500::Calculate()
{
    keepAtLeastZero(fld_ws_ussec);
    fld_ws_115_total = fld_ws_9907.value + fld_115_box16_t4a.value + fld_ws_115_fromOtherSlip.value + fld_ws_ussec.value
                       + fld_ws_115_IRA.value + fld_ws_115_T2205.value + fld_ws_otherpension.value;
    // fld_ussec_50percent is read by the return form (line 25600 worksheet), not here.
    return 0;
}
