#include "DataWST1SpouseInc.h"

DataWST1SpouseInc::DataWST1SpouseInc()
    : CWSBaseData(),
      fld_SpouseIncomeLine236(0.0, 0),
      fld_5230(0.0, 52300),
      fld_5368(0.0, 53680),
      fld_5263(0.0, 52630),
      fld_5267(0.0, 52670),
      fld_SpouseIncomeLine260(0.0, 0)
{
    addField(fld_SpouseIncomeLine236, "fld_SpouseIncomeLine236");
    addField(fld_5230, "fld_5230");
    addField(fld_5368, "fld_5368");
    addField(fld_5263, "fld_5263");
    addField(fld_5267, "fld_5267");
    addField(fld_SpouseIncomeLine260, "fld_SpouseIncomeLine260");
}

int DataWST1SpouseInc::Calculate()
{
    // Line 26000 held between 0 and line 23600; the other four fields are not used.
    if (fld_SpouseIncomeLine260.value > fld_SpouseIncomeLine236.value)
        fld_SpouseIncomeLine260.value = fld_SpouseIncomeLine236.value;
    keepAtLeastZero(fld_SpouseIncomeLine260);
    return 0;
}
