#include "DataWSForeignSource.h"

DataWSForeignSource::DataWSForeignSource()
    : CWSBaseData()
    , fld_foreginsource_fromslip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_foreginsource_other(0.0, 0)
    , fld_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_foreginsource_fromslip, "fld_foreginsource_fromslip");
    addField(fld_foreginsource_other, "fld_foreginsource_other");
    addField(fld_total, "fld_total");
}

int DataWSForeignSource::Calculate()
{
    fld_total = fld_foreginsource_fromslip.value + fld_foreginsource_other.value;
    return 0;
}
