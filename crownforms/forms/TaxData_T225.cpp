#include "TaxData_T225.h"

TaxData_T225::TaxData_T225() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_62250, "fld_62250");
    addField(fld_unused, "fld_unused");
    addField(fld_TotalCredit, "fld_TotalCredit");
    addField(fld_line2, "fld_line2");
    addField(fld_Claim, "fld_Claim");
    addField(fld_line4, "fld_line4");
    addField(fld_line5, "fld_line5");
    addField(fld_Unused, "fld_Unused");
    addField(fld_SignDate, "fld_SignDate");
}

TaxData_T225::~TaxData_T225() = default;
