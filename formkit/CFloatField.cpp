#include "CFloatField.h"
#include "MyDataStream.h"
#include <cmath>

bool CFloatField::p_for_corvantis = true;

CFloatField::CFloatField(double def, int lineId)
    : CField(lineId, FIELD_ATTR_NONE, formkit::kFirstFileVersion), value(def), m_default(def)
{
    m_entry = true;
}

CFloatField::CFloatField(bool entry, double def, int lineId, bool calculated, ENUMTYPE_FIELD_ATTR attr,
                         int filingFormat, unsigned int version)
    : CField(lineId, attr, version), value(def), m_default(def)
{
    m_entry = entry;
    m_calculated = calculated;
    m_filingFormat = filingFormat;
}

CFloatField::CFloatField(double def, int lineId, int flag, unsigned int version, ENUMTYPE_FIELD_ATTR attr)
    : CField(lineId, attr, version), value(def), m_default(def)
{
    m_entry = flag != 0;
}

void CFloatField::copyValueFrom(const CField& other)
{
    if (const auto* o = dynamic_cast<const CFloatField*>(&other))
        value = o->value;
}

bool CFloatField::sameValue(const CField& other) const
{
    const auto* o = dynamic_cast<const CFloatField*>(&other);
    return o && o->value == value;
}

void CFloatField::rollToNewYear(bool keep)
{
    if (!keep)
        value = m_default;
}

CString CFloatField::toText() const
{
    return CString(QString::number(value, 'g', 17));
}

void CFloatField::fromText(const CString& text)
{
    bool ok = false;
    double v = QString(text).trimmed().toDouble(&ok);
    if (ok && std::isfinite(v))
        value = v;
}

void CFloatField::writeValue(MyDataStream& ar) const
{
    double v = value;
    if (m_decimalsToSave >= 0) {
        double f = std::pow(10.0, m_decimalsToSave);
        v = std::round(v * f) / f;
    }
    ar.writeDouble(v);
}
