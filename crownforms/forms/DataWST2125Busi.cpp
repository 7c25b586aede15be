#include "DataWST2125Busi.h"

DataWST2125Busi::DataWST2125Busi()
    : CWSBaseData(),
      fld_ws_a(0.0, 0),
      fld_ws_5345(0.0, 0),
      fld_ws_5507(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_6765(0.0, 0)
{
    addField(fld_ws_a, "fld_ws_a");
    addField(fld_ws_5345, "fld_ws_5345");
    addField(fld_ws_5507, "fld_ws_5507");
    addField(fld_ws_6765, "fld_ws_6765");
}

int DataWST2125Busi::Calculate() { return 0; }
