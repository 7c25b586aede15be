#include "DataWST5013NetInc.h"

DataWST5013NetInc::DataWST5013NetInc()
    : CWSBaseData()
    , fld_ws_9946(0.0, 0)
    , fld_ws_9951(0.0, 0)
    , fld_ws_netinc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_6765(0.0, 0)
    , fld_ws_6810(0.0, 0)
    , fld_ws_6808(0.0, 0)
    , fld_ws_5495(0.0, 0)
    , fld_ws_5507(0.0, 0)
    , fld_ws_5345(0.0, 0)
    , fld_ws_5354(0.0, 0)
{
    addField(fld_ws_9946, "fld_ws_9946");
    addField(fld_ws_9951, "fld_ws_9951");
    addField(fld_ws_netinc, "fld_ws_netinc");
    addField(fld_ws_6765, "fld_ws_6765");
    addField(fld_ws_6810, "fld_ws_6810");
    addField(fld_ws_6808, "fld_ws_6808");
    addField(fld_ws_5495, "fld_ws_5495");
    addField(fld_ws_5507, "fld_ws_5507");
    addField(fld_ws_5345, "fld_ws_5345");
    addField(fld_ws_5354, "fld_ws_5354");
}

int DataWST5013NetInc::Calculate()
{
    fld_ws_netinc = fld_ws_9946.value + fld_ws_9951.value;
    return 0;
}
