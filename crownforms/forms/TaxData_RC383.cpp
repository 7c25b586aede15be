#include "TaxData_RC383.h"

TaxData_RC383::TaxData_RC383() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_Lastname, "fld_Lastname");
    addField(fld_Firstname, "fld_Firstname");
    addField(fld_SIN, "fld_SIN");
    addField(fld_overwrite_5875, "fld_overwrite_5875");
    addField(fld_5875, "fld_5875");
    addField(fld_overwrite_5881, "fld_overwrite_5881");
    addField(fld_5881, "fld_5881");
    addField(fld_total, "fld_total");
    addField(fld_Line4, "fld_Line4");
    addField(fld_Line5, "fld_Line5");
    addField(fld_5882, "fld_5882");
    addField(fld_5883, "fld_5883");
    addField(fld_5897, "fld_5897");
    addField(fld_TotalRepayment, "fld_TotalRepayment");
}

TaxData_RC383::~TaxData_RC383() = default;
