#pragma once

// Validators of entered texts; true for an acceptable value.

// A social insurance number: exactly nine digits, no blanks or dashes, passing the
// check-digit test. "000000000" passes; callers that refuse it test it themselves.
bool CheckSIN(const char* utf8Text);

#include "CString.h"
#include <list>

// A SIN as typed, with blanks and dashes taken out and nothing else changed: a wrong length
// or a stray character stays visible to CheckSIN.
CString RemoveSINSeparators(const CString& text);

// A person's name: starts and ends with a letter; inside, letters, blanks, hyphens and
// apostrophes only (no '.', '/', '&', digits). Empty passes (a person may have one name).
bool CheckName(const char* utf8Text);
// The spouse's name, by the same rules; empty fails.
bool CheckSpouseName(const char* utf8Text);
// A street address, post-office box or rural-route entry: empty passes; otherwise it starts
// and ends with a letter or digit and holds only letters, digits, blanks and - ' # / , . &
bool CheckAddress(const CString& text);
// The care-of line: empty passes; otherwise it starts and ends with a letter or digit and
// holds only letters, digits, blanks and - ' . , & /
bool CheckAddrCO(const CString& text);
// A city: empty passes; otherwise it starts with a letter, ends with a letter or a period
// and holds only letters, blanks, hyphens, apostrophes and periods.
bool CheckCityName(const CString& text);
// An e-mail address: one '@', a local part of letters, digits and . _ % + - (no leading,
// trailing or doubled period), a domain of at least two labels of letters, digits and
// hyphens (not at a label's ends), the last label two or more letters.
bool checkEmail(const char* utf8Text);
// Whether a phone entry holds a number: any digit other than 0 (an untouched entry shows
// the mask "(000)-0000000").
bool ChkPhoneStrHasSomething(const CString& phone);
// A phone entry typed as free text: only digits, blanks and ( ) - . + and ten digits; with
// allowCountryCode an eleven-digit number starting with 1 passes too.
bool CheckPhoneFlatEditNumber(const CString& phone, bool allowCountryCode);
// The digits of a phone entry; with dropCountryCode a leading 1 of an eleven-digit number
// is taken off, so that the area code comes first.
CString GetRawPhoneStr(const CString& phone, bool dropCountryCode);
// A Canadian postal code "A1A 1A1" (the blank is optional): letters D, F, I, O, Q and U
// never appear and the first letter is not W or Z. Letter case is ignored.
bool CheckCAPostCode(const CString& text);
// A business number with its program account: nine digits, "RT" and four digits
// ("123456789RT0001"; the letters in either case), nothing around it.
bool CheckGSTAccountNumber(const CString& text);
// A tax shelter identification number: "TS" (either case) and six digits.
bool CheckTaxShelterNumber(const CString& text);
// A partnership identification number: nine digits.
bool CheckPartnershipNumber(const CString& text);
// A partnership's identification on its information return: the nine-digit partnership
// number, or the partnership's filer account (nine digits, "RZ" in either case, four digits).
bool CheckPartnershipIDOrFileID(const CString& text);


// Whether identification numbers differ: false when two texts of the list are alike (the
// same once trimmed). Blank texts and texts equal to one of the disregarded values never
// count as alike.
bool CheckIfAllSomeStringsAreSame(const std::list<CString>& texts, const std::list<CString>& disregarded);
