#include "ProvincialClaimChecks.h"
#include "AmountRules.h"
#include "GlobalTables.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"

namespace provtax {

bool claimedApart(double federal, double provincial)
{
    return amountrules::isZero(federal) != amountrules::isZero(provincial);
}

int checkDisabilityInStep(std::list<CString>& messages, double federalDisability, double provincialDisability)
{
    if (!claimedApart(federalDisability, provincialDisability))
        return 0;
    messages.push_back(CString("Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 "
                               "of Provincial Tax Form at the same time."));
    return 1;
}

int checkMedicalInStep(std::list<CString>& messages, double federalMedical, double provincialMedical)
{
    if (!claimedApart(federalMedical, provincialMedical))
        return 0;
    messages.push_back(CString("Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field "
                               "5868 of Provincial Tax Form at the same time."));
    return 1;
}

int checkSchedule2Pair(std::list<CString>& messages, const TaxData_Sch2* federal, bool provincialHeld,
                       double provincialPension, double provincialDisability, int province)
{
    if ((federal != nullptr) != provincialHeld) {
        const GlobalProvInfoRow* row = GlobalTables::provRow(province);
        messages.push_back(CString::asprintf("Please add both Federal and Provincial (%s) Schedule 2 into tax return.",
                                             row ? row->name : ""));
        return 1;
    }
    if (!federal)
        return 0;
    int n = 0;
    if (claimedApart(federal->fld_355, provincialPension)) {
        messages.push_back(CString("Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be "
                                   "claimed at the same time."));
        ++n;
    }
    if (claimedApart(federal->fld_357, provincialDisability)) {
        messages.push_back(CString("Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be "
                                   "claimed at the same time."));
        ++n;
    }
    return n;
}

int checkSchedule11Pair(std::list<CString>& messages, bool federalHeld, bool provincialHeld)
{
    if (federalHeld == provincialHeld)
        return 0;
    messages.push_back(
        CString("Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time."));
    return 1;
}

int checkTuitionTransfersInStep(std::list<CString>& messages, const TaxData_Sch11* federal, bool provincialHeld,
                                double provincialTransfer)
{
    if (!federal || !provincialHeld)
        return 0;
    const bool fed = !amountrules::isZero(federal->fld_transferamt);
    const bool prov = !amountrules::isZero(provincialTransfer);
    if (fed && !prov) {
        messages.push_back(CString("You claimed a transfer amount in field 32700 in federal Schedule 11, however you "
                                   "didn't claim the relating field 59200 in provincial Schedule 11."));
        return 1;
    }
    if (!fed && prov) {
        messages.push_back(CString("You claimed a transfer amount in field 59200 in provincial Schedule 11, however you "
                                   "didn't claim the relating field 32700 in federal Schedule 11."));
        return 1;
    }
    return 0;
}

int checkTuitionDesignatedBySpouse(std::list<CString>& messages, double designated, CProvincialTaxManager& spouse)
{
    if (amountrules::isZero(designated) || !amountrules::exceeds(designated, spouseAmount(spouse, kKeyTuitionTransferred)))
        return 0;
    messages.push_back(CString("To claim an amount in field 59090 of provincial Schedule 2, there has to be an even "
                               "larger amount in field 59200 of spouse provincial Schedule 11."));
    return 1;
}

} // namespace provtax
