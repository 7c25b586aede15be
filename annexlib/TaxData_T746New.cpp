#include "TaxData_T746New.h"
#include <algorithm>

TaxData_T746New::TaxData_T746New() : CTaxData_Form(ENUMTYPE_FORM(105))
{
    addField(fld_RefundIncluded, "fld_RefundIncluded");
    addField(fld_Undeducted, "fld_Undeducted");
    addField(fld_Deduction, "fld_Deduction");
}

// Only what was both refunded into income and never deducted comes off again.
int TaxData_T746New::Calculate01()
{
    fld_Deduction = std::max(0.0, std::min(fld_RefundIncluded.value, fld_Undeducted.value));
    return 0;
}
