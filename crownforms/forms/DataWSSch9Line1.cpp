#include "DataWSSch9Line1.h"

DataWSSch9Line1::DataWSSch9Line1()
    : CWSBaseData()
    , fld_1_fromslip(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_1_fromother(0.0, 0)
    , fld_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_1_fromslip, "fld_1_fromslip");
    addField(fld_1_fromother, "fld_1_fromother");
    addField(fld_total, "fld_total");
}

int DataWSSch9Line1::Calculate()
{
    keepAtLeastZero(fld_1_fromother);
    fld_total = fld_1_fromother.value + fld_1_fromslip.value;
    return 0;
}
