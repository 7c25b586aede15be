#include "StatementFiling.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"

namespace statementfiling {

void writeBusinessAddress(CString& out, const CString& street, const CString& postalCode)
{
    writeXMLOpenTagString(out, "sfd:BusinessAddress");
    writeXMLString(out, "comm:BusinessAddressStreetText", street);
    writeXMLString(out, "comm:AddressPostalCode", GetRawPostcode(postalCode));
    writeXMLCloseTagString(out, "sfd:BusinessAddress");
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

} // namespace statementfiling
