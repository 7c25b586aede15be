#include "DataWSSch9Fld32900.h"

DataWSSch9Fld32900::DataWSSch9Fld32900()
    : CWSBaseData()
    , fld_329_fromslip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_329_fromother(0.0, 0)
    , fld_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_329_fromslip, "fld_329_fromslip");
    addField(fld_329_fromother, "fld_329_fromother");
    addField(fld_total, "fld_total");
}

// Unlike line 1, an entry below zero is kept.
int DataWSSch9Fld32900::Calculate()
{
    fld_total = fld_329_fromslip.value + fld_329_fromother.value;
    return 0;
}
