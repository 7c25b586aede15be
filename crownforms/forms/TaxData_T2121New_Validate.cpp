// The fishing statement's checks before filing, in their fixed order: each
// failed check appends its message, none stops a later one.
#include "AmountRules.h"
#include "IndustryCodeLists.h"
#include "StatementChecks.h"
#include "TaxData_T2121New.h"
#include <QString>

using namespace statementchecks;
using amountrules::isZero;

namespace {
// The characters the fishing statement refuses in its names and numbers.
const char kFishingInvalidChars[] = "*!";
}  // namespace

int TaxData_T2121New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto add = [&messages](const CString& text) { messages.push_back(text); };

    if (fld_boatname.IsEmptyIfRemoveBlank())
        add("Please enter the boat name.");
    checkPostalCode(messages);
    checkBusinessNumber(fld_GSTNumber, messages);
    checkAccountingMethod(messages);
    checkTaxShelterNumber(fld_taxshelterID, messages);
    checkPartnershipNumber(fld_partnerID, messages);
    if (!CheckNAICS(fld_industrycode.value.c_str()))
        add(CString(QString::asprintf("The industry code %s is empty or invalid.", fld_industrycode.value.c_str())));
    if (!periodIsValid(fld_beginperiod, fld_endperiod))
        add("Invalid business period dates were entered in form T2121.");
    if (fld_bReviewSupportFld.value == 0)
        add("Please review the supporting fields for net fishing income. Check the "
            "checkbox of reviewing supporting "
            "fields on page 1 of form T2121.");
    if (isZero(fld_percentowner.value))
        add("Fishing ownership percentage on page 1 must be greater than zero.");
    if (anyHasInvalidChars({&fld_partnerID, &fld_taxshelterID, &fld_boatname}, kFishingInvalidChars))
        add("Boat name, business number and partnership ID have invalid "
            "characters.");
    checkPartners(kFishingInvalidChars, messages);
    return int(messages.size() - before);
}
