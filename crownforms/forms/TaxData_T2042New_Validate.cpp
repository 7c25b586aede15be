// The farming statement's checks before filing, in their fixed order: each
// failed check appends its message, none stops a later one.
#include "AmountRules.h"
#include "FormkitValidators.h"
#include "IndustryCodeLists.h"
#include "StatementChecks.h"
#include "TaxData_T2042New.h"
#include <QString>

using namespace statementchecks;
using amountrules::isZero;

namespace {
// The longest farm name and filing address the filing takes.
constexpr int kFarmNameLength = 24;
constexpr int kFarmAddressLength = 49;
}  // namespace

int TaxData_T2042New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto add = [&messages](const CString& text) { messages.push_back(text); };

    if (fld_farmname.IsEmptyIfRemoveBlank())
        add("Please enter the farm name.");
    if (fld_farmname.value.GetLength() > kFarmNameLength)
        add("Farm name is too long, make it shorter than 24 letters including "
            "spaces.");
    checkIdentificationNumbers(fld_GSTNumber, fld_taxshelterID, fld_partnerID, messages);
    if (fld_farmaddr.IsEmptyIfRemoveBlank() || fld_town.IsEmptyIfRemoveBlank())
        add("Please enter the address, city, province and postcode of the farm "
            "business.");
    checkPostalCode(messages);
    if (getEfileFarmAddress().GetLength() > kFarmAddressLength)
        add("Farm street/city/province address can not be more than 50 "
            "characters.");
    if (!CheckNAICS(fld_industrycode.value.c_str()))
        add(CString(QString::asprintf("The industry code %s is empty or invalid.", fld_industrycode.value.c_str())));
    if (!periodIsValid(fld_beginperiod, fld_endperiod))
        add("Invalid business period dates were entered in form T2042.");
    checkAccountingMethod(messages);
    if (fld_accountmethod.value != 1) {
        for (const CFloatField* f : {&fld_9937, &fld_9938, &fld_9941, &fld_9942}) {
            if (!isZero(f->value)) {
                add("Accounting method should be Cash since field 9937, 9938, 9941, "
                    "and/or 9942 is claimed.");
                break;
            }
        }
    }
    if (fld_bReviewSupportFld.value == 0)
        add("Please review the supporting fields for net farm income. Check the "
            "checkbox of reviewing supporting "
            "fields on page 1 of form T2042.");
    if (isZero(fld_percentowner.value))
        add("Farming ownership percentage on page 1 must be greater than zero.");
    if (anyHasInvalidChars({&fld_partnerID, &fld_farmname, &fld_farmaddr, &fld_town})
        || !CheckAddress(fld_farmaddr.value) || !CheckAddress(fld_town.value))
        add("Farm name/address, business number and partnership ID have invalid "
            "characters.");
    checkPartners(kInvalidChars, messages);
    return int(messages.size() - before);
}
