#include "DataWS58600.h"

DataWS58600::DataWS58600()
    : fld_StudentName("", 60), fld_Designated(0.0, 0),
      fld_Maximum(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_Result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
    addField(fld_StudentName, "fld_StudentName");
    addField(fld_Designated, "fld_Designated");
    addField(fld_Maximum, "fld_Maximum");
    addField(fld_Result, "fld_Result");
}

double DataWS58600::Calculate(double share)
{
    keepAtLeastZero(fld_Designated);
    fld_Maximum = kTransferMaximum * share;
    fld_Result = fld_Designated < fld_Maximum ? double(fld_Designated) : double(fld_Maximum);
    return fld_Result;
}
