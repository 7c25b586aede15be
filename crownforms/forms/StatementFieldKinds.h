#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"

// The kinds of field the statements of rental, farming and fishing activities build their
// records from, each with the constructor arguments of its kind; a member is declared as
// `CFloatField fld_8140 = fieldkind::total(8140);`. Every kind that takes a file version
// is stored from the first one.
namespace fieldkind {

constexpr unsigned int kVersion = 65536;
// Dates carry the attribute the framework gives date entries.
constexpr ENUMTYPE_FIELD_ATTR kDateAttribute = ENUMTYPE_FIELD_ATTR(3);

// An entered amount (a day count or a number of units too).
inline CFloatField amount(int line = 0) { return CFloatField(0.0, line); }
// A derived total, shown read-only.
inline CFloatField total(int line = 0) { return CFloatField(false, 0.0, line, true, FIELD_ATTR_NONE, 0, kVersion); }
// A derived amount shown as entered: a share that a page may let the user overwrite.
inline CFloatField share() { return CFloatField(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kVersion); }
// A copy of a total kept for printing, stored from the version that brought it.
inline CFloatField printCopy(unsigned int version = kVersion)
{
    return CFloatField(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, version);
}
// An entered count stored from a given file version on (older files leave it at 0).
inline CFloatField countSince(unsigned int version)
{
    return CFloatField(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, version);
}
// A capital cost allowance class number.
inline CFloatField classNumber() { return CFloatField(true, 0.0, 0, false, FIELD_ATTR_1, 0, kVersion); }
// The owner's or another co-owner's percentage of ownership.
inline CPercentField ownershipPercentage()
{
    return CPercentField(true, 0.0, 0, false, FIELD_ATTR_1, 0, kVersion);
}
// A derived total of percentages.
inline CPercentField percentageTotal() { return CPercentField(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion); }
// An entered percentage stored from a given file version on.
inline CPercentField percentageSince(unsigned int version)
{
    return CPercentField(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, version);
}
inline CPercentField percentage() { return CPercentField(0.0, 0, false, kVersion); }
// A text of at most maxLength characters, empty at first.
inline CStringField text(int maxLength, unsigned int version = kVersion)
{
    return CStringField(0, "", maxLength, version);
}
inline CBoolField checkBox() { return CBoolField(0, 0); }
// A date without a value until one is set.
inline CDateField date() { return CDateField(0, kDateAttribute); }
// A radio group: -1 while no button is chosen.
inline CIntField choice() { return CIntField(-1, FIELD_ATTR_NONE); }
// A province list: the code of the entry chosen, 0 at first.
inline CIntField province() { return CIntField(0, 0, FIELD_ATTR_NONE); }
// The yes/no question of an agreement with associated persons, on line 105.
inline CIntField election() { return CIntField(105, -1, FIELD_ATTR_NONE, 0, kVersion); }

} // namespace fieldkind
