#include "TaxData_RC59_e.h"

TaxData_RC59_e::TaxData_RC59_e() : CTaxData_Form(ENUMTYPE_FORM(184))
{
    addField(fld_BusinessName, "fld_BusinessName");
    addField(fld_BusinessNumber, "fld_BusinessNumber");
    addField(fld_ProgramAccount, "fld_ProgramAccount");
    addField(fld_RepName, "fld_RepName");
    addField(fld_RepID, "fld_RepID");
    addField(fld_GroupID, "fld_GroupID");
    addField(fld_AuthLevel, "fld_AuthLevel");
    addField(fld_bAllYears, "fld_bAllYears");
    addField(fld_ExpiryDate, "fld_ExpiryDate");
    addField(fld_SignerName, "fld_SignerName");
    addField(fld_SignDate, "fld_SignDate");
}
