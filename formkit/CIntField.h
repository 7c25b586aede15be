#pragma once
#include "CField.h"

// A whole number or a choice (position of the choice, -1 when not answered).
class CIntField : public CField {
public:
    CIntField(int def, ENUMTYPE_FIELD_ATTR attr);
    CIntField(int lineId, int def, ENUMTYPE_FIELD_ATTR attr);
    CIntField(int lineId, int def, ENUMTYPE_FIELD_ATTR attr, int filingFormat, unsigned int version);

    CIntField& operator=(int v) { value = v; return *this; }
    CIntField& operator=(const CIntField& o) { value = o.value; return *this; }
    operator int() const { return value; }
    int getValue() const { return value; }

    Kind kind() const override { return Int; }
    void copyValueFrom(const CField& other) override;
    bool sameValue(const CField& other) const override;
    void resetToDefault() override { value = m_default; }
    CString toText() const override;
    void fromText(const CString& text) override;
    void writeValue(MyDataStream& ar) const override;

    int value = 0;

protected:
    void assignNumber(double v) override;
    int m_default = 0;
};
