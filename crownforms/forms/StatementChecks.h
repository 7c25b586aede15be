#pragma once
#include "CDateField.h"
#include "CString.h"
#include "CStringField.h"
#include <list>

// The rules the checks of the business, rental, farming and fishing statements share. Each
// check appends its fixed message to the list; none stops a later one.
namespace statementchecks {

// Characters the filing refuses in names, addresses and identifiers.
extern const char kInvalidChars[];

// Whether any of the texts holds a refused character (of the given set).
bool anyHasInvalidChars(std::initializer_list<const CStringField*> fields, const char* chars = kInvalidChars);

// A 2025 fiscal period: it begins in 2024 or 2025, ends in 2025 or 2026, ends after it
// begins and lasts 12 months at most.
bool periodIsValid(const CDateField& begin, const CDateField& end);

// The business, tax shelter and partnership numbers, each checked only when it is not blank,
// one at a time or all three in that order.
void checkBusinessNumber(const CStringField& businessNumber, std::list<CString>& messages);
void checkTaxShelterNumber(const CStringField& taxShelter, std::list<CString>& messages);
void checkPartnershipNumber(const CStringField& partnership, std::list<CString>& messages);
void checkIdentificationNumbers(const CStringField& businessNumber, const CStringField& taxShelter,
                                const CStringField& partnership, std::list<CString>& messages);

// A row of the other co-owners or partners.
struct CoOwner {
    const CStringField* firstName;
    const CStringField* lastName;  // or a business name
    double percent;
};

// The owners' percentages together (at most 100), a named row or the owner at 0 %, and the
// rows in use (0.009 % or more): a last or business name and, unless the statement does not
// limit them, names of 30 characters at most.
void checkCoOwners(double ownPercent, const CoOwner* rows, int count, std::list<CString>& messages,
                   bool limitNameLength = true);

} // namespace statementchecks
