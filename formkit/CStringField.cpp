#include "CStringField.h"
#include "MyDataStream.h"

CStringField::CStringField(int lineId, const char* def, int maxLen, unsigned int version)
    : CField(lineId, FIELD_ATTR_NONE, version), value(def), m_default(def), m_maxLen(maxLen)
{
}

CStringField::CStringField(const char* def, int maxLen)
    : CField(0, FIELD_ATTR_NONE, formkit::kFirstFileVersion), value(def), m_default(def), m_maxLen(maxLen)
{
}

bool CStringField::IsEmptyIfRemoveBlank() const
{
    CString t = value;
    return t.Trim().IsEmpty();
}

CString CStringField::GetTrimedString() const
{
    CString t = value;
    return t.Trim();
}

void CStringField::RemoveBlanks()
{
    value.Replace(" ", "");
    value.Replace("\t", "");
}

void CStringField::setLargeSizeSerializeOption(unsigned int, int) {}

void CStringField::copyValueFrom(const CField& other)
{
    if (const auto* o = dynamic_cast<const CStringField*>(&other))
        value = o->value;
}

bool CStringField::sameValue(const CField& other) const
{
    const auto* o = dynamic_cast<const CStringField*>(&other);
    return o && o->value == value;
}

void CStringField::writeValue(MyDataStream& ar) const { ar.writeString(value); }
