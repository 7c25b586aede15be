#include "DataWST1F25600.h"

DataWST1F25600::DataWST1F25600()
    : CWSBaseData(),
      fld_ws256_from_slipT4Ebox21(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws256_15percentUSSecurity(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws256_foreignpension(0.0, 0),
      fld_ws256_foreigninc_undertreaty(0.0, 0),
      fld_ws256_other(0.0, 0),
      fld_5285_ws256(0.0, 0),
      fld_5344_ws256(0.0, 0),
      fld_5507_ws256(0.0, 0),
      fld_ws256_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws256_from_slipT4Ebox21, "fld_ws256_from_slipT4Ebox21");
    addField(fld_ws256_15percentUSSecurity, "fld_ws256_15percentUSSecurity");
    addField(fld_ws256_foreignpension, "fld_ws256_foreignpension");
    addField(fld_ws256_foreigninc_undertreaty, "fld_ws256_foreigninc_undertreaty");
    addField(fld_ws256_other, "fld_ws256_other");
    addField(fld_5285_ws256, "fld_5285_ws256");
    addField(fld_5344_ws256, "fld_5344_ws256");
    addField(fld_5507_ws256, "fld_5507_ws256");
    addField(fld_ws256_total, "fld_ws256_total");
}

int DataWST1F25600::Calculate()
{
    keepAtLeastZero(fld_ws256_other);
    keepAtLeastZero(fld_ws256_foreignpension);
    // The 5285, 5344 and 5507 entries are not added.
    fld_ws256_total = fld_ws256_foreignpension.value + fld_ws256_other.value + fld_ws256_from_slipT4Ebox21.value
                      + fld_ws256_15percentUSSecurity.value + fld_ws256_foreigninc_undertreaty.value;
    return 0;
}
