#include "CField.h"
#include "MyDataStream.h"
#include <QDate>

CField::CField(int lineId, ENUMTYPE_FIELD_ATTR attr, unsigned int firstVersion)
    : m_lineId(lineId), m_attr(attr), m_firstVersion(firstVersion)
{
}

CField::~CField() = default;

void CField::rollToNewYear(bool keep)
{
    (void)keep;
}

bool CField::readValue(MyDataStream& ar, Kind storedKind)
{
    switch (storedKind) {
    case Float:
    case Percent: {
        double v = ar.readDouble();
        if (ar.ok())
            assignNumber(v);
        break;
    }
    case Int:
    case Bool: {
        qint32 v = ar.readInt32();
        if (ar.ok())
            assignNumber(double(v));
        break;
    }
    case String: {
        CString t = ar.readString();
        if (ar.ok())
            assignText(t);
        break;
    }
    case Date: {
        qint32 jd = ar.readInt32();
        if (ar.ok()) {
            if (jd != 0 && !QDate::fromJulianDay(jd).isValid()) {
                ar.setCorrupt();
                ar.setErrorText("The file holds a date that cannot be right.");
            } else {
                assignJulianDay(jd);
            }
        }
        break;
    }
    default:
        ar.setCorrupt();
        ar.setErrorText("The file holds a field of an unknown kind.");
        break;
    }
    return ar.ok();
}

bool CField::skipValue(MyDataStream& ar, Kind storedKind)
{
    switch (storedKind) {
    case Float:
    case Percent:
        ar.readDouble();
        break;
    case Int:
    case Bool:
    case Date:
        ar.readInt32();
        break;
    case String:
        ar.readString();
        break;
    default:
        ar.setCorrupt();
        ar.setErrorText("The file holds a field of an unknown kind.");
        return false;
    }
    return ar.ok();
}
