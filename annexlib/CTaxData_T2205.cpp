#include "CTaxData_T2205.h"
#include <algorithm>

CTaxData_T2205::CTaxData_T2205() : CTaxData_Form(ENUMTYPE_FORM(124))
{
    addField(fld_FullName, "fld_FullName");
    addField(fld_TaxYear, "fld_TaxYear");
    addField(fld_ContributorName, "fld_ContributorName");
    addField(fld_RRSPWithdrawn, "fld_RRSPWithdrawn");
    addField(fld_RRIFExcess, "fld_RRIFExcess");
    addField(fld_SpouseContrib, "fld_SpouseContrib");
    addField(fld_F12900, "fld_F12900");
    addField(fld_PensionOtherAmt, "fld_PensionOtherAmt");
}

// The withdrawal is the contributor's income up to the recent contributions, RRSP
// amounts first, then RRIF amounts from what is left.
int CTaxData_T2205::Calculate01()
{
    double contrib = std::max(0.0, fld_SpouseContrib.value);
    fld_F12900 = std::min(std::max(0.0, fld_RRSPWithdrawn.value), contrib);
    fld_PensionOtherAmt = std::min(std::max(0.0, fld_RRIFExcess.value), contrib - fld_F12900);
    return 0;
}
