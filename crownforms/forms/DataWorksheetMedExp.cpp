#include "DataWorksheetMedExp.h"

DataWorksheetMedExp::DataWorksheetMedExp()
    : CWSBaseData()
    , fld_attcare(0.0, 0)
    , fld_van(0.0, 0)
    , fld_move(0.0, 0)
    , fld_other_fromslip(0.0, 0)
    , fld_other(0.0, 0)
    , fld_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_attcare, "fld_attcare");
    addField(fld_van, "fld_van");
    addField(fld_move, "fld_move");
    addField(fld_other_fromslip, "fld_other_fromslip");
    addField(fld_other, "fld_other");
    addField(fld_total, "fld_total");
}

int DataWorksheetMedExp::Calculate()
{
    keepAtLeastZero(fld_attcare);
    keepAtLeastZero(fld_van);
    keepAtLeastZero(fld_move);
    keepAtLeastZero(fld_other);
    // A correction on a slip may be negative: it lowers the total as it is.
    fld_total = fld_attcare.value + fld_van.value + fld_move.value + fld_other_fromslip.value + fld_other.value;
    keepAtLeastZero(fld_total);
    return 0;
}
