#include "TaxData_RC59X_e.h"

TaxData_RC59X_e::TaxData_RC59X_e() : CTaxData_Form(ENUMTYPE_FORM(185))
{
    addField(fld_BusinessName, "fld_BusinessName");
    addField(fld_BusinessNumber, "fld_BusinessNumber");
    addField(fld_RepName, "fld_RepName");
    addField(fld_RepID, "fld_RepID");
    addField(fld_GroupID, "fld_GroupID");
    addField(fld_bCancelAll, "fld_bCancelAll");
    addField(fld_SignerName, "fld_SignerName");
    addField(fld_SignDate, "fld_SignDate");
}
