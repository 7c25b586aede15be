#include "CDateField.h"
#include "FormkitClock.h"
#include "MyDataStream.h"

CDateField::CDateField(int lineId, ENUMTYPE_FIELD_ATTR attr) : CField(lineId, attr, formkit::kFirstFileVersion) {}

CDateField::CDateField(const QDate& def, int flag, ENUMTYPE_FIELD_ATTR attr, int filingFormat, unsigned int version)
    : CField(0, attr, version), value(def), m_default(def)
{
    m_entry = flag != 0;
    m_filingFormat = filingFormat;
}

void CDateField::setCurTime() { value = FormkitClock::currentDate(); }

void CDateField::copyValueFrom(const CField& other)
{
    if (const auto* o = dynamic_cast<const CDateField*>(&other))
        value = o->value;
}

bool CDateField::sameValue(const CField& other) const
{
    const auto* o = dynamic_cast<const CDateField*>(&other);
    return o && o->value == value;
}

CString CDateField::toText() const { return value.isValid() ? CString(value.toString(Qt::ISODate)) : CString(); }

void CDateField::fromText(const CString& text)
{
    QString t = QString(text).trimmed();
    value = t.isEmpty() ? QDate() : QDate::fromString(t, Qt::ISODate);
}

void CDateField::writeValue(MyDataStream& ar) const
{
    ar.writeInt32(value.isValid() ? qint32(value.toJulianDay()) : 0);
}
