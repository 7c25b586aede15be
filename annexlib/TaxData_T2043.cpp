#include "TaxData_T2043.h"
#include <algorithm>

TaxData_T2043::TaxData_T2043() : CTaxData_Form(ENUMTYPE_FORM(193))
{
    addField(fld_EligibleExpenses, "fld_EligibleExpenses");
    addField(fld_CreditOwn, "fld_CreditOwn");
    addField(fld_CreditPartnership, "fld_CreditPartnership");
    addField(fld_47556, "fld_47556");
}

int TaxData_T2043::Calculate01()
{
    fld_47556 = std::max(0.0, fld_CreditOwn + fld_CreditPartnership);
    return 0;
}
