#include "AddressTables.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "GlobalTables.h"
#include <QRegularExpression>

const GlobalCountryInfoRow Global_Countries_Info[] = {
    {0, "", "", ""},
    {1, "Canada", "CA", "CAN"},
    {2, "United States", "US", "USA"},
    {3, "Afghanistan", "AF", "AFG"},
    {4, "Albania", "AL", "ALB"},
    {5, "Algeria", "DZ", "DZA"},
    {6, "Argentina", "AR", "ARG"},
    {7, "Armenia", "AM", "ARM"},
    {8, "Australia", "AU", "AUS"},
    {9, "Austria", "AT", "AUT"},
    {10, "Azerbaijan", "AZ", "AZE"},
    {11, "Bahamas", "BS", "BHS"},
    {12, "Bahrain", "BH", "BHR"},
    {13, "Bangladesh", "BD", "BGD"},
    {14, "Barbados", "BB", "BRB"},
    {15, "Belarus", "BY", "BLR"},
    {16, "Belgium", "BE", "BEL"},
    {17, "Belize", "BZ", "BLZ"},
    {18, "Bermuda", "BM", "BMU"},
    {19, "Bolivia", "BO", "BOL"},
    {20, "Bosnia and Herzegovina", "BA", "BIH"},
    {21, "Brazil", "BR", "BRA"},
    {22, "Bulgaria", "BG", "BGR"},
    {23, "Cambodia", "KH", "KHM"},
    {24, "Cameroon", "CM", "CMR"},
    {25, "Chile", "CL", "CHL"},
    {26, "China", "CN", "CHN"},
    {27, "Colombia", "CO", "COL"},
    {28, "Costa Rica", "CR", "CRI"},
    {29, "Croatia", "HR", "HRV"},
    {30, "Cuba", "CU", "CUB"},
    {31, "Cyprus", "CY", "CYP"},
    {32, "Czech Republic", "CZ", "CZE"},
    {33, "Denmark", "DK", "DNK"},
    {34, "Dominican Republic", "DO", "DOM"},
    {35, "Ecuador", "EC", "ECU"},
    {36, "Egypt", "EG", "EGY"},
    {37, "El Salvador", "SV", "SLV"},
    {38, "Estonia", "EE", "EST"},
    {39, "Ethiopia", "ET", "ETH"},
    {40, "Finland", "FI", "FIN"},
    {41, "France", "FR", "FRA"},
    {42, "Georgia", "GE", "GEO"},
    {43, "Germany", "DE", "DEU"},
    {44, "Ghana", "GH", "GHA"},
    {45, "Greece", "GR", "GRC"},
    {46, "Guatemala", "GT", "GTM"},
    {47, "Guyana", "GY", "GUY"},
    {48, "Haiti", "HT", "HTI"},
    {49, "Honduras", "HN", "HND"},
    {50, "Hong Kong", "HK", "HKG"},
    {51, "Hungary", "HU", "HUN"},
    {52, "Iceland", "IS", "ISL"},
    {53, "India", "IN", "IND"},
    {54, "Indonesia", "ID", "IDN"},
    {55, "Iran", "IR", "IRN"},
    {56, "Iraq", "IQ", "IRQ"},
    {57, "Ireland", "IE", "IRL"},
    {58, "Israel", "IL", "ISR"},
    {59, "Italy", "IT", "ITA"},
    {60, "Jamaica", "JM", "JAM"},
    {61, "Japan", "JP", "JPN"},
    {62, "Jordan", "JO", "JOR"},
    {63, "Kazakhstan", "KZ", "KAZ"},
    {64, "Kenya", "KE", "KEN"},
    {65, "Korea, Republic of", "KR", "KOR"},
    {66, "Kuwait", "KW", "KWT"},
    {67, "Kyrgyzstan", "KG", "KGZ"},
    {68, "Latvia", "LV", "LVA"},
    {69, "Lebanon", "LB", "LBN"},
    {70, "Lithuania", "LT", "LTU"},
    {71, "Luxembourg", "LU", "LUX"},
    {72, "Malaysia", "MY", "MYS"},
    {73, "Malta", "MT", "MLT"},
    {74, "Mexico", "MX", "MEX"},
    {75, "Moldova", "MD", "MDA"},
    {76, "Mongolia", "MN", "MNG"},
    {77, "Morocco", "MA", "MAR"},
    {78, "Netherlands", "NL", "NLD"},
    {79, "New Zealand", "NZ", "NZL"},
    {80, "Nigeria", "NG", "NGA"},
    {81, "North Macedonia", "MK", "MKD"},
    {82, "Norway", "NO", "NOR"},
    {83, "Oman", "OM", "OMN"},
    {84, "Pakistan", "PK", "PAK"},
    {85, "Panama", "PA", "PAN"},
    {86, "Papua New Guinea", "PG", "PNG"},
    {87, "Peru", "PE", "PER"},
    {88, "Philippines", "PH", "PHL"},
    {89, "Poland", "PL", "POL"},
    {90, "Portugal", "PT", "PRT"},
    {91, "Qatar", "QA", "QAT"},
    {92, "Romania", "RO", "ROU"},
    {93, "Russia", "RU", "RUS"},
    {94, "Saudi Arabia", "SA", "SAU"},
    {95, "Senegal", "SN", "SEN"},
    {96, "Serbia", "RS", "SRB"},
    {97, "Singapore", "SG", "SGP"},
    {98, "Slovakia", "SK", "SVK"},
    {99, "Slovenia", "SI", "SVN"},
    {100, "South Africa", "ZA", "ZAF"},
    {101, "Spain", "ES", "ESP"},
    {102, "Sri Lanka", "LK", "LKA"},
    {103, "Sweden", "SE", "SWE"},
    {104, "Switzerland", "CH", "CHE"},
    {105, "Taiwan", "TW", "TWN"},
    {106, "Tanzania", "TZ", "TZA"},
    {107, "Thailand", "TH", "THA"},
    {108, "Trinidad and Tobago", "TT", "TTO"},
    {109, "Tunisia", "TN", "TUN"},
    {110, "Turkey", "TR", "TUR"},
    {111, "Ukraine", "UA", "UKR"},
    {112, "United Arab Emirates", "AE", "ARE"},
    {113, "United Kingdom", "GB", "GBR"},
    {114, "Uruguay", "UY", "URY"},
    {115, "Venezuela", "VE", "VEN"},
    {116, "Vietnam", "VN", "VNM"},
};
const int Global_Countries_Num = int(sizeof(Global_Countries_Info) / sizeof(Global_Countries_Info[0]));

const GlobalUSStateInfoRow Global_USStates_Info[] = {
    {0, "", "", ""},
    {1, "Alabama", "AL", ""},
    {2, "Alaska", "AK", ""},
    {3, "Arizona", "AZ", ""},
    {4, "Arkansas", "AR", ""},
    {5, "California", "CA", ""},
    {6, "Colorado", "CO", ""},
    {7, "Connecticut", "CT", ""},
    {8, "Delaware", "DE", ""},
    {9, "District of Columbia", "DC", ""},
    {10, "Florida", "FL", ""},
    {11, "Georgia", "GA", ""},
    {12, "Hawaii", "HI", ""},
    {13, "Idaho", "ID", ""},
    {14, "Illinois", "IL", ""},
    {15, "Indiana", "IN", ""},
    {16, "Iowa", "IA", ""},
    {17, "Kansas", "KS", ""},
    {18, "Kentucky", "KY", ""},
    {19, "Louisiana", "LA", ""},
    {20, "Maine", "ME", ""},
    {21, "Maryland", "MD", ""},
    {22, "Massachusetts", "MA", ""},
    {23, "Michigan", "MI", ""},
    {24, "Minnesota", "MN", ""},
    {25, "Mississippi", "MS", ""},
    {26, "Missouri", "MO", ""},
    {27, "Montana", "MT", ""},
    {28, "Nebraska", "NE", ""},
    {29, "Nevada", "NV", ""},
    {30, "New Hampshire", "NH", ""},
    {31, "New Jersey", "NJ", ""},
    {32, "New Mexico", "NM", ""},
    {33, "New York", "NY", ""},
    {34, "North Carolina", "NC", ""},
    {35, "North Dakota", "ND", ""},
    {36, "Ohio", "OH", ""},
    {37, "Oklahoma", "OK", ""},
    {38, "Oregon", "OR", ""},
    {39, "Pennsylvania", "PA", ""},
    {40, "Rhode Island", "RI", ""},
    {41, "South Carolina", "SC", ""},
    {42, "South Dakota", "SD", ""},
    {43, "Tennessee", "TN", ""},
    {44, "Texas", "TX", ""},
    {45, "Utah", "UT", ""},
    {46, "Vermont", "VT", ""},
    {47, "Virginia", "VA", ""},
    {48, "Washington", "WA", ""},
    {49, "West Virginia", "WV", ""},
    {50, "Wisconsin", "WI", ""},
    {51, "Wyoming", "WY", ""},
};
const int Global_USStates_Num = int(sizeof(Global_USStates_Info) / sizeof(Global_USStates_Info[0]));

namespace GlobalTables {

const GlobalCountryInfoRow* countryRow(int index)
{
    return index >= 0 && index < Global_Countries_Num ? &Global_Countries_Info[index] : nullptr;
}

const GlobalUSStateInfoRow* usStateRow(int index)
{
    return index >= 0 && index < Global_USStates_Num ? &Global_USStates_Info[index] : nullptr;
}

} // namespace GlobalTables

namespace {

// The Canadian provinces and territories are rows 1 to 13 of the jurisdiction table.
const GlobalProvInfoRow* canadianProvRow(int index)
{
    return index >= 1 && index <= 13 ? GlobalTables::provRow(index) : nullptr;
}

} // namespace

void setProvValueToShortName(int country, int index, CString& shortName)
{
    shortName.Empty();
    if (country == COUNTRY_CANADA) {
        if (const GlobalProvInfoRow* row = canadianProvRow(index))
            shortName = row->abbreviation;
    } else if (country == COUNTRY_USA && index > 0) {
        if (const GlobalUSStateInfoRow* row = GlobalTables::usStateRow(index))
            shortName = row->abbreviation;
    }
}

CString GetCARawPostcode(const CString& text) { return GetRawPostcode(text); }

CString GetUSRawPostcode(const CString& text) { return GetPureDigitStr(text); }

bool CheckUSZipCode(const CString& text)
{
    static const QRegularExpression zip(QStringLiteral("^\\d{5}([- ]?\\d{4})?$"));
    return zip.match(QString(text).trimmed()).hasMatch();
}

int validateAddr2(int& count, std::list<CString>& messages, const CString& addr1, const CString& addr2,
                  const CString& city, int prov, int country, const CString& postcode, const char* format,
                  const char* subject)
{
    const int before = count;
    auto add = [&](const char* part) {
        messages.push_back(CString::asprintf(format, part, subject));
        ++count;
    };
    CString line1 = addr1;
    CString line2 = addr2;
    line1.Trim();
    line2.Trim();
    if (line1.IsEmpty() || !CheckAddress(line1) || (!line2.IsEmpty() && line2 != line1 && !CheckAddress(line2)))
        add("Street address");
    CString town = city;
    town.Trim();
    if (town.IsEmpty() || !CheckCityName(town))
        add("City");
    if (country == COUNTRY_CANADA) {
        if (!canadianProvRow(prov))
            add("Province");
        if (!CheckCAPostCode(postcode))
            add("Postal code");
    } else if (country == COUNTRY_USA) {
        if (prov <= 0 || !GlobalTables::usStateRow(prov))
            add("State");
        if (!CheckUSZipCode(postcode))
            add("ZIP code");
    } else if (country <= 0 || !GlobalTables::countryRow(country)) {
        add("Country");
    }
    return count - before;
}
