#include "TaxData_T5004.h"
#include <algorithm>

TaxData_T5004::TaxData_T5004() : CTaxData_Form(ENUMTYPE_FORM(55))
{
    addField(fld_SIN, "fld_SIN");
    addField(fld_FullName, "fld_FullName");
    addField(fld_ShelterID1, "fld_ShelterID1");
    addField(fld_ShelterAmt1, "fld_ShelterAmt1");
    addField(fld_ShelterID2, "fld_ShelterID2");
    addField(fld_ShelterAmt2, "fld_ShelterAmt2");
    addField(fld_ShelterID3, "fld_ShelterID3");
    addField(fld_ShelterAmt3, "fld_ShelterAmt3");
    addField(fld_6765, "fld_6765");
    addField(fld_TotalClaim, "fld_TotalClaim");
}

int TaxData_T5004::Calculate01()
{
    fld_TotalClaim = std::max(0.0, fld_ShelterAmt1 + fld_ShelterAmt2 + fld_ShelterAmt3);
    return 0;
}
