#pragma once
#include "CString.h"
#include "NetfileGenObjParamStru.h"

// Pieces of the selected-financial-data elements that the statements of business, rental,
// farming and fishing activities write alike.
namespace statementfiling {

// The text a statement appends its elements to: the record text of the parameter record, or
// a scratch text when the caller collects none.
class XmlText {
public:
    explicit XmlText(NetfileGenObjParamStru& param) : m_text(param.recordText ? *param.recordText : m_scratch) {}
    CString& text() { return m_text; }

private:
    CString m_scratch;
    CString& m_text;
};

// The business address block: the street text and the postal code as filed; a farm's
// statement names the block "sfd:FarmAddress".
void writeBusinessAddress(CString& out, const CString& street, const CString& postalCode,
                          const char* tag = "sfd:BusinessAddress");

// One other co-owner or partner: the names and the ownership percentage text.
void writePartnerCoOwner(CString& out, const CString& givenName, const CString& familyName,
                         const CString& percentText);

// Whether an ownership percentage leaves part of the business to others: below 100 by at
// least 0.009.
bool ownedInPart(double percent);

// A percentage as filed: scaled, with the rounding added, the fraction dropped and the whole
// number formatted. A value beyond what the filing can hold is held at the largest whole
// number rather than overflowing.
CString percentText(double percent, double scale, const char* format, double rounding = 0.0);

} // namespace statementfiling
