#include "TaxData_Sch15.h"
#include <algorithm>

TaxData_Sch15::TaxData_Sch15() : CTaxData_Form(ENUMTYPE_FORM(205))
{
    addField(fld_Age, "fld_Age");
    addField(fld_68930, "fld_68930");
    addField(fld_UnusedContrib, "fld_UnusedContrib");
    addField(fld_Contributions, "fld_Contributions");
    addField(fld_ParticipationRoom, "fld_ParticipationRoom");
    addField(fld_bChooseAmount, "fld_bChooseAmount");
    addField(fld_ChosenAmount, "fld_ChosenAmount");
    addField(fld_Deductible, "fld_Deductible");
    addField(fld_20805, "fld_20805");
    addField(fld_UnusedCarried, "fld_UnusedCarried");
}

// The deduction is the contributions not yet deducted, within the room of the year
// and within what the person chooses to claim; the rest carries forward.
int TaxData_Sch15::Calculate01()
{
    fld_Deductible = std::max(0.0, fld_UnusedContrib + fld_Contributions);
    double claim = std::min(fld_Deductible.value, std::max(0.0, fld_ParticipationRoom.value));
    if (fld_bChooseAmount)
        claim = std::min(claim, std::max(0.0, fld_ChosenAmount.value));
    fld_20805 = claim;
    fld_UnusedCarried = fld_Deductible - claim;
    return 0;
}
