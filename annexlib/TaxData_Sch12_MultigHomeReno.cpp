#include "TaxData_Sch12_MultigHomeReno.h"
#include <algorithm>

TaxData_Sch12_MultigHomeReno::TaxData_Sch12_MultigHomeReno() : CTaxData_Form(ENUMTYPE_FORM(133))
{
    addField(fld_EligibleExpenses, "fld_EligibleExpenses");
    addField(fld_ExpensesClaimedByOthers, "fld_ExpensesClaimedByOthers");
    addField(fld_ExpensesUsed, "fld_ExpensesUsed");
    addField(fld_45355, "fld_45355");
}

int TaxData_Sch12_MultigHomeReno::Calculate01()
{
    double room = std::max(0.0, kExpenseLimit - fld_ExpensesClaimedByOthers);
    fld_ExpensesUsed = std::min(std::max(0.0, fld_EligibleExpenses.value), room);
    fld_45355 = fld_ExpensesUsed * kRate;
    return 0;
}
