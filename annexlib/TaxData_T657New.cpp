#include "TaxData_T657New.h"
#include <algorithm>

TaxData_T657New::TaxData_T657New() : CTaxData_Form(ENUMTYPE_FORM(40))
{
    addField(fld_EligibleGains, "fld_EligibleGains");
    addField(fld_T2017Line13, "fld_T2017Line13");
    addField(fld_T2048Deduction, "fld_T2048Deduction");
    addField(fld_T2048AnnualLimit, "fld_T2048AnnualLimit");
    addField(fld_T2048CumulLimit, "fld_T2048CumulLimit");
    addField(fld_F19900, "fld_F19900");
    addField(fld_F17600, "fld_F17600");
    addField(fld_T936CNIL, "fld_T936CNIL");
    addField(fld_T936NILYear, "fld_T936NILYear");
    addField(fld_OtherReserve1, "fld_OtherReserve1");
    addField(fld_T2017B1, "fld_T2017B1");
    addField(fld_OtherReserve2, "fld_OtherReserve2");
    addField(fld_T2017LineE, "fld_T2017LineE");
    addField(fld_F107, "fld_F107");
    addField(fld_F110, "fld_F110");
    addField(fld_F124, "fld_F124");
    addField(fld_F25300, "fld_F25300");
    addField(fld_F21700, "fld_F21700");
    addField(fld_AvailableLimit, "fld_AvailableLimit");
    addField(fld_AnnualGainsLimit, "fld_AnnualGainsLimit");
    addField(fld_CumulGainsLimit, "fld_CumulGainsLimit");
    addField(fld_254, "fld_254");
}

// The deduction is the least of the deduction still available, the year's eligible
// gains net of losses claimed and of gains already used by the T2048 deduction, and
// that amount less the CNIL.
int TaxData_T657New::Calculate01()
{
    double eligible = fld_EligibleGains + fld_T2017Line13;
    fld_AnnualGainsLimit = std::max(0.0, eligible - fld_F25300 - fld_F21700 - fld_T2048Deduction);
    fld_CumulGainsLimit = std::max(0.0, fld_AnnualGainsLimit - std::max(0.0, fld_T936CNIL.value));
    fld_254 = std::min(fld_CumulGainsLimit.value, std::max(0.0, fld_AvailableLimit.value));
    return 0;
}
