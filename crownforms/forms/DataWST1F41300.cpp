#include "DataWST1F41300.h"

DataWST1F41300::DataWST1F41300()
    : CWSBaseData(),
      fld_413_fromT5006(0.0, 0),
      fld_413_other(0.0, 0),
      fld_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_413_fromT5006, "fld_413_fromT5006");
    addField(fld_413_other, "fld_413_other");
    addField(fld_total, "fld_total");
}

int DataWST1F41300::Calculate()
{
    fld_total = fld_413_fromT5006.value + fld_413_other.value;
    keepAtLeastZero(fld_total);
    return 0;
}
