#pragma once
#include "CField.h"
#include <QDate>

// A date; a null QDate means "no date".
class CDateField : public CField {
public:
    CDateField(int lineId, ENUMTYPE_FIELD_ATTR attr);
    CDateField(const QDate& def, int flag, ENUMTYPE_FIELD_ATTR attr, int filingFormat, unsigned int version);

    CDateField& operator=(const QDate& d) { value = d; return *this; }
    CDateField& operator=(const CDateField& o) { value = o.value; return *this; }
    operator const QDate&() const { return value; }

    bool IsValid() const { return value.isValid(); }
    void Clear() { value = QDate(); }
    int getYear() const { return value.isValid() ? value.year() : 0; }
    int getMonth() const { return value.isValid() ? value.month() : 0; }
    int getDay() const { return value.isValid() ? value.day() : 0; }
    bool IsAfter(int y, int m, int d) const { return value.isValid() && value > QDate(y, m, d); }
    bool IsBefore(int y, int m, int d) const { return value.isValid() && value < QDate(y, m, d); }
    void setCurTime();  // today, from the program's clock

    Kind kind() const override { return Date; }
    void copyValueFrom(const CField& other) override;
    bool sameValue(const CField& other) const override;
    void resetToDefault() override { value = m_default; }
    CString toText() const override;
    void fromText(const CString& text) override;
    void writeValue(MyDataStream& ar) const override;

    QDate value;

protected:
    void assignJulianDay(qint64 jd) override { value = jd == 0 ? QDate() : QDate::fromJulianDay(jd); }
    QDate m_default;
};
