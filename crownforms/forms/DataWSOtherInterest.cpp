#include "DataWSOtherInterest.h"

DataWSOtherInterest::DataWSOtherInterest()
    : CWSBaseData()
    , fld_ws_9909_2(0.0, 0)
    , fld_ws_9910_2(0.0, 0)
    , fld_ws_9911_2(0.0, 0)
    , fld_ws_9912_2(0.0, 0)
    , fld_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_9909_2, "fld_ws_9909_2");
    addField(fld_ws_9910_2, "fld_ws_9910_2");
    addField(fld_ws_9911_2, "fld_ws_9911_2");
    addField(fld_ws_9912_2, "fld_ws_9912_2");
    addField(fld_total, "fld_total");
}

int DataWSOtherInterest::Calculate()
{
    const double a = keepAtLeastZero(fld_ws_9909_2);
    const double b = keepAtLeastZero(fld_ws_9910_2);
    const double c = keepAtLeastZero(fld_ws_9911_2);
    const double d = keepAtLeastZero(fld_ws_9912_2);
    fld_total = a + b + c + d;
    return 0;
}
