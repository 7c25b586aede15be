#include "TaxData_T2048.h"
#include <algorithm>

TaxData_T2048::TaxData_T2048() : CTaxData_Form(ENUMTYPE_FORM(212))
{
    addField(fld_F12700, "fld_F12700");
    addField(fld_F25300, "fld_F25300");
    addField(fld_F21700, "fld_F21700");
    addField(fld_F22100, "fld_F22100");
    addField(fld_F12600Loss, "fld_F12600Loss");
    addField(fld_F12200Loss, "fld_F12200Loss");
    addField(fld_F25100, "fld_F25100");
    addField(fld_F22400, "fld_F22400");
    addField(fld_F12000_12100, "fld_F12000_12100");
    addField(fld_F12600Income, "fld_F12600Income");
    addField(fld_F12200Income, "fld_F12200Income");
    addField(fld_EligibleGain, "fld_EligibleGain");
    addField(fld_AvailableLimit, "fld_AvailableLimit");
    addField(fld_NILYear, "fld_NILYear");
    addField(fld_AnnualGainsLimit, "fld_AnnualGainsLimit");
    addField(fld_CumulGainsLimit, "fld_CumulGainsLimit");
    addField(fld_25395, "fld_25395");
}

// The deduction is the least of the deduction still available, the transfer's gain
// (within the year's net taxable gains) net of losses claimed, and that amount less
// the year's net investment loss.
int TaxData_T2048::Calculate01()
{
    double gain = std::min(std::max(0.0, fld_EligibleGain.value), std::max(0.0, fld_F12700.value));
    fld_AnnualGainsLimit = std::max(0.0, gain - fld_F25300 - fld_F21700);
    fld_NILYear = (fld_F22100 + fld_F12600Loss + fld_F12200Loss + fld_F25100 + fld_F22400)
                  - (fld_F12000_12100 + fld_F12600Income + fld_F12200Income);
    fld_CumulGainsLimit = std::max(0.0, fld_AnnualGainsLimit - std::max(0.0, fld_NILYear.value));
    fld_25395 = std::min(fld_CumulGainsLimit.value, std::max(0.0, fld_AvailableLimit.value));
    return 0;
}
