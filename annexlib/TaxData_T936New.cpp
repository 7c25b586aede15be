#include "TaxData_T936New.h"
#include <algorithm>

TaxData_T936New::TaxData_T936New() : CTaxData_Form(ENUMTYPE_FORM(32))
{
    addField(fld_F19900, "fld_F19900");
    addField(fld_F107, "fld_F107");
    addField(fld_F110, "fld_F110");
    addField(fld_F124, "fld_F124");
    addField(fld_F22100, "fld_F22100");
    addField(fld_F12600Loss, "fld_F12600Loss");
    addField(fld_F12600Income, "fld_F12600Income");
    addField(fld_F12200Loss, "fld_F12200Loss");
    addField(fld_F12200Income, "fld_F12200Income");
    addField(fld_F25100Neg, "fld_F25100Neg");
    addField(fld_F22400HalfNeg, "fld_F22400HalfNeg");
    addField(fld_F25300, "fld_F25300");
    addField(fld_F12000_12100, "fld_F12000_12100");
    addField(fld_CNILLastYear, "fld_CNILLastYear");
    addField(fld_68080, "fld_68080");
    addField(fld_68100, "fld_68100");
    addField(fld_68110, "fld_68110");
    addField(fld_68140, "fld_68140");
    addField(fld_68150, "fld_68150");
    addField(fld_AccumNetCapLoss, "fld_AccumNetCapLoss");
    addField(fld_InvestExpenses, "fld_InvestExpenses");
    addField(fld_InvestIncome, "fld_InvestIncome");
    addField(fld_NILYear, "fld_NILYear");
    addField(fld_CNIL, "fld_CNIL");
}

int TaxData_T936New::Calculate01()
{
    // The two deductions arrive only when negative; their size is an expense.
    fld_InvestExpenses = fld_F22100 + fld_F12600Loss + fld_F12200Loss - std::min(0.0, fld_F25100Neg.value)
                         - std::min(0.0, fld_F22400HalfNeg.value);
    fld_InvestIncome = fld_F12000_12100 + fld_F12600Income + fld_F12200Income;
    fld_NILYear = fld_InvestExpenses - fld_InvestIncome;
    // Net investment income of later years uses up the loss, never below nil.
    fld_CNIL = std::max(0.0, fld_CNILLastYear + fld_NILYear);
    return 0;
}
