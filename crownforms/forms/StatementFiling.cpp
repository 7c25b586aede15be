#include "StatementFiling.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include <climits>
#include <cmath>

namespace statementfiling {

void writeBusinessAddress(CString& out, const CString& street, const CString& postalCode, const char* tag)
{
    writeXMLOpenTagString(out, tag);
    writeXMLString(out, "comm:BusinessAddressStreetText", street);
    writeXMLString(out, "comm:AddressPostalCode", GetRawPostcode(postalCode));
    writeXMLCloseTagString(out, tag);
}

void writePartnerCoOwner(CString& out, const CString& givenName, const CString& familyName,
                         const CString& percentText)
{
    writeXMLOpenTagString(out, "sfd:PartnerCoOwnerData");
    writeXMLOpenTagString(out, "sfd:PartnerName");
    writeXMLString(out, "comm:GivenName", givenName);
    writeXMLString(out, "comm:FamilyName", familyName);
    writeXMLCloseTagString(out, "sfd:PartnerName");
    writeXMLString(out, "sfd:PartnerBusinessOwnershipPercent", percentText);
    writeXMLCloseTagString(out, "sfd:PartnerCoOwnerData");
}

bool ownedInPart(double percent) { return percent < 100.0 && 100.0 - percent >= formkit::kMinAmount; }

CString percentText(double percent, double scale, const char* format, double rounding)
{
    const double scaled = std::trunc(percent * scale + rounding);
    int whole = 0;
    if (scaled >= double(INT_MAX))
        whole = INT_MAX;
    else if (scaled <= double(INT_MIN))
        whole = INT_MIN;
    else if (std::isfinite(scaled))
        whole = int(scaled);
    return CString::asprintf(format, whole);
}

} // namespace statementfiling
