#include "CIntField.h"
#include "MyDataStream.h"
#include <cmath>
#include <limits>

CIntField::CIntField(int def, ENUMTYPE_FIELD_ATTR attr)
    : CField(0, attr, formkit::kFirstFileVersion), value(def), m_default(def)
{
}

CIntField::CIntField(int lineId, int def, ENUMTYPE_FIELD_ATTR attr)
    : CField(lineId, attr, formkit::kFirstFileVersion), value(def), m_default(def)
{
}

CIntField::CIntField(int lineId, int def, ENUMTYPE_FIELD_ATTR attr, int filingFormat, unsigned int version)
    : CField(lineId, attr, version), value(def), m_default(def)
{
    m_filingFormat = filingFormat;
}

void CIntField::copyValueFrom(const CField& other)
{
    if (const auto* o = dynamic_cast<const CIntField*>(&other))
        value = o->value;
}

bool CIntField::sameValue(const CField& other) const
{
    const auto* o = dynamic_cast<const CIntField*>(&other);
    return o && o->value == value;
}

CString CIntField::toText() const { return CString(QString::number(value)); }

void CIntField::fromText(const CString& text)
{
    bool ok = false;
    int v = QString(text).trimmed().toInt(&ok);
    if (ok)
        value = v;
}

void CIntField::writeValue(MyDataStream& ar) const { ar.writeInt32(value); }

void CIntField::assignNumber(double v)
{
    if (v >= double(std::numeric_limits<int>::min()) && v <= double(std::numeric_limits<int>::max()))
        value = int(std::lround(v));
}
