#pragma once
#include "CField.h"

// An amount (double). Stored at full precision unless setNDecimalsToSave asks for rounding.
class CFloatField : public CField {
public:
    CFloatField(double def, int lineId);
    CFloatField(bool entry, double def, int lineId, bool calculated, ENUMTYPE_FIELD_ATTR attr,
                int filingFormat, unsigned int version);
    CFloatField(double def, int lineId, int flag, unsigned int version, ENUMTYPE_FIELD_ATTR attr);

    CFloatField& operator=(double v) { value = v; return *this; }
    CFloatField& operator=(const CFloatField& o) { value = o.value; return *this; }
    operator double() const { return value; }
    double getValue() const { return value; }

    void setNDecimalsToSave(int n) { m_decimalsToSave = n; }
    int decimalsToSave() const { return m_decimalsToSave; }

    Kind kind() const override { return Float; }
    void copyValueFrom(const CField& other) override;
    bool sameValue(const CField& other) const override;
    void resetToDefault() override { value = m_default; }
    void rollToNewYear(bool keep) override;
    CString toText() const override;
    void fromText(const CString& text) override;
    void writeValue(MyDataStream& ar) const override;

    double value = 0.0;
    // Set by the program at start-up; kept for callers that set it.
    static bool p_for_corvantis;

protected:
    void assignNumber(double v) override { value = v; }
    double m_default = 0.0;
    int m_decimalsToSave = -1;  // -1: full precision
};
