#pragma once
#include "CString.h"
#include <list>

// The country and United States state tables that address entries index, and the address
// helpers built on them. A list box over a table stores the row it shows (CT1ComboBox's
// LoadCountries and LoadUSStates); every lookup by row is bounded by the table.

struct GlobalCountryInfoRow {
    int code;            // the row
    const char* name;
    const char* code2;   // two-letter code
    const char* code3;   // three-letter code, what filing writes
};

struct GlobalUSStateInfoRow {
    int code;            // the row
    const char* name;
    const char* abbreviation;  // two-letter code, what filing writes
    const char* unused;
};

// Row 0 is empty; row 1 is Canada and row 2 the United States.
extern const GlobalCountryInfoRow Global_Countries_Info[];
extern const int Global_Countries_Num;
// Row 0 is empty; the states and the District of Columbia follow in name order.
extern const GlobalUSStateInfoRow Global_USStates_Info[];
extern const int Global_USStates_Num;

enum : int { COUNTRY_NONE = 0, COUNTRY_CANADA = 1, COUNTRY_USA = 2 };

namespace GlobalTables {
// The row, or null for an index outside the table.
const GlobalCountryInfoRow* countryRow(int index);
const GlobalUSStateInfoRow* usStateRow(int index);
} // namespace GlobalTables

// The short name of a province (country 1, a row of Global_Provs_Info) or state (country 2):
// its two-letter code; an empty text for any other country or an index outside the table.
void setProvValueToShortName(int country, int index, CString& shortName);

// Postal codes as filed: the Canadian code without blanks in upper case ("k1a 0b1" ->
// "K1A0B1"); the United States ZIP code's digits ("12345-6789" -> "123456789").
CString GetCARawPostcode(const CString& text);
CString GetUSRawPostcode(const CString& text);
// A ZIP code: five digits, or five and four with an optional hyphen or blank between.
bool CheckUSZipCode(const CString& text);

// Checks an address for filing and appends one message per missing or invalid part, the
// format (two %s: the part, the subject) filled with the part's name and the subject, raising
// count by one for each. The parts, in order: "Street address" (line 1; line 2 when it is
// not blank and not the same text), "City", then by the country row: Canada "Province" (a
// row from 1 to 13) and "Postal code"; the United States "State" and "ZIP code"; no country
// (row 0 or outside the table) "Country". Returns the number appended.
int validateAddr2(int& count, std::list<CString>& messages, const CString& addr1, const CString& addr2,
                  const CString& city, int prov, int country, const CString& postcode, const char* format,
                  const char* subject);
