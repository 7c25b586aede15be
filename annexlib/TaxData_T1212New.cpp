#include "TaxData_T1212New.h"
#include <algorithm>

TaxData_T1212New::TaxData_T1212New() : CTaxData_Form(ENUMTYPE_FORM(18))
{
    addField(fld_CloseDeferSecOptAmt, "fld_CloseDeferSecOptAmt");
    addField(fld_DeferredThisYear, "fld_DeferredThisYear");
    addField(fld_65210, "fld_65210");
    addField(fld_SplitIncomeAmt, "fld_SplitIncomeAmt");
    addField(fld_67910_claim, "fld_67910_claim");
    addField(fld_67910, "fld_67910");
    addField(fld_CloseBalance, "fld_CloseBalance");
}

int TaxData_T1212New::Calculate01()
{
    // A deduction never exceeds the benefits it is claimed on.
    fld_67910 = std::min(std::max(0.0, fld_67910_claim.value), std::max(0.0, fld_65210.value));
    // What was deferred and not yet taken into income stays deferred.
    fld_CloseBalance = std::max(0.0, fld_CloseDeferSecOptAmt + fld_DeferredThisYear - fld_65210);
    return 0;
}
