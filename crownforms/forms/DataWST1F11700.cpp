#include "DataWST1F11700.h"

DataWST1F11700::DataWST1F11700()
    : CWSBaseData(),
      fld_UCCB_FromRC62(0.0, 0),
      fld_UCCB_Other(0.0, 0),
      fld_ws_11700(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_UCCB_FromRC62, "fld_UCCB_FromRC62");
    addField(fld_UCCB_Other, "fld_UCCB_Other");
    addField(fld_ws_11700, "fld_ws_11700");
}

int DataWST1F11700::Calculate()
{
    fld_ws_11700 = fld_UCCB_FromRC62.value + fld_UCCB_Other.value;
    return 0;
}
