#include "DataWST1F15000.h"

DataWST1F15000::DataWST1F15000()
    : CWSBaseData(),
      fld_5292(0.0, 5292),
      fld_5293(0.0, 5293)
{
    addField(fld_5292, "fld_5292");
    addField(fld_5293, "fld_5293");
}
