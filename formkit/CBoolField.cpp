#include "CBoolField.h"
#include "MyDataStream.h"

CBoolField::CBoolField(int lineId, int def)
    : CField(lineId, FIELD_ATTR_NONE, formkit::kFirstFileVersion), value(def ? 1 : 0), m_default(def ? 1 : 0)
{
}

CBoolField::CBoolField(int lineId, int def, ENUMTYPE_FIELD_ATTR attr, int filingFormat, unsigned int version)
    : CField(lineId, attr, version), value(def ? 1 : 0), m_default(def ? 1 : 0)
{
    m_filingFormat = filingFormat;
}

void CBoolField::copyValueFrom(const CField& other)
{
    if (const auto* o = dynamic_cast<const CBoolField*>(&other))
        value = o->value;
}

bool CBoolField::sameValue(const CField& other) const
{
    const auto* o = dynamic_cast<const CBoolField*>(&other);
    return o && (o->value != 0) == (value != 0);
}

CString CBoolField::toText() const { return CString(value ? "1" : "0"); }

void CBoolField::fromText(const CString& text)
{
    QString t = QString(text).trimmed();
    value = (t == "1" || t.compare("true", Qt::CaseInsensitive) == 0) ? 1 : 0;
}

void CBoolField::writeValue(MyDataStream& ar) const { ar.writeInt32(value ? 1 : 0); }
