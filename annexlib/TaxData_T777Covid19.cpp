#include "TaxData_T777Covid19.h"

TaxData_T777Covid19::TaxData_T777Covid19() : CTaxData_Form(ENUMTYPE_FORM(179))
{
    addField(fld_Method, "fld_Method");
    addField(fld_DaysAtHome, "fld_DaysAtHome");
    addField(fld_Expenses, "fld_Expenses");
    addField(fld_Reimbursed, "fld_Reimbursed");
    addField(fld_Claim, "fld_Claim");
}
