#include "DataWST1F32400.h"

DataWST1F32400::DataWST1F32400()
    : CWSBaseData(),
      fld_324(0.0, 324),
      fld_claim(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_324, "fld_324");
    addField(fld_claim, "fld_claim");
}

double DataWST1F32400::CalcResult(double factor)
{
    fld_claim = factor * fld_324.value;
    return fld_claim.value;
}
