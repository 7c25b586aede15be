#include "StatementChecks.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "FormkitTypes.h"
#include "FormkitValidators.h"
#include <QString>

using amountrules::exceeds;
using amountrules::isZero;

namespace statementchecks {

const char kInvalidChars[] = "|@%^:;\"?~";

bool anyHasInvalidChars(std::initializer_list<const CStringField*> fields, const char* chars)
{
    for (const CStringField* f : fields)
        if (StringHasChars(f->value, chars))
            return true;
    return false;
}

bool periodIsValid(const CDateField& begin, const CDateField& end)
{
    const int beginYear = begin.getYear();
    const int endYear = end.getYear();
    if ((beginYear != 2024 && beginYear != 2025) || (endYear != 2025 && endYear != 2026))
        return false;
    return begin.value < end.value && GetMonthsBetween(begin.value, end.value) <= 12;
}

void checkBusinessNumber(const CStringField& businessNumber, std::list<CString>& messages)
{
    const CString business = businessNumber.GetTrimedString();
    if (!business.IsEmpty() && !CheckGSTAccountNumber(business))
        messages.push_back("Business number has the format of 123456789RT0001.");
}

void checkTaxShelterNumber(const CStringField& taxShelter, std::list<CString>& messages)
{
    const CString shelter = taxShelter.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        messages.push_back("Tax shelter number has the format of TS999999.");
}

void checkPartnershipNumber(const CStringField& partnership, std::list<CString>& messages)
{
    const CString partner = partnership.GetTrimedString();
    if (!partner.IsEmpty() && !CheckPartnershipNumber(partner))
        messages.push_back("Partnership ID is a 9 digit number.");
}

void checkIdentificationNumbers(const CStringField& businessNumber, const CStringField& taxShelter,
                                const CStringField& partnership, std::list<CString>& messages)
{
    checkBusinessNumber(businessNumber, messages);
    checkTaxShelterNumber(taxShelter, messages);
    checkPartnershipNumber(partnership, messages);
}

void checkCoOwners(double ownPercent, const CoOwner* rows, int count, std::list<CString>& messages,
                   bool limitNameLength)
{
    double total = ownPercent;
    for (int i = 0; i < count; ++i)
        total += rows[i].percent;
    if (exceeds(total, 100.0))
        messages.push_back("The total of partners' ownership percentage is more than 100%.");

    const char zeroShare[] = "Tax payer's ownership or partner's ownership percentage can NOT be zero.";
    for (int i = 0; i < count; ++i) {
        const CoOwner& c = rows[i];
        const bool named = !c.firstName->IsEmptyIfRemoveBlank() || !c.lastName->IsEmptyIfRemoveBlank();
        if (named && isZero(c.percent))
            messages.push_back(zeroShare);
    }
    if (isZero(ownPercent))
        messages.push_back(zeroShare);

    for (int i = 0; i < count; ++i) {
        const CoOwner& c = rows[i];
        if (c.percent < formkit::kMinAmount)
            continue;
        if (c.lastName->IsEmptyIfRemoveBlank())
            messages.push_back(CString(
                QString::asprintf("Partner's firstname or lastname, or business name is missing at row %d.", i + 1)));
        if (limitNameLength && (c.firstName->value.GetLength() > 30 || c.lastName->value.GetLength() > 30))
            messages.push_back(CString(
                QString::asprintf("Make sure co-owner %d first/last name length is less than 30 characters", i + 1)));
    }
}

} // namespace statementchecks
