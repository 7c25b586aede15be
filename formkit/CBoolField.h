#pragma once
#include "CField.h"

// A check box: 0 clear, anything else ticked (stored as 0 or 1).
class CBoolField : public CField {
public:
    CBoolField(int lineId, int def);
    CBoolField(int lineId, int def, ENUMTYPE_FIELD_ATTR attr, int filingFormat, unsigned int version);

    CBoolField& operator=(bool v) { value = v ? 1 : 0; return *this; }
    CBoolField& operator=(int v) { value = v != 0 ? 1 : 0; return *this; }
    CBoolField& operator=(const CBoolField& o) { value = o.value; return *this; }
    operator bool() const { return value != 0; }
    bool isChecked() const { return value != 0; }

    Kind kind() const override { return Bool; }
    void copyValueFrom(const CField& other) override;
    bool sameValue(const CField& other) const override;
    void resetToDefault() override { value = m_default; }
    CString toText() const override;
    void fromText(const CString& text) override;
    void writeValue(MyDataStream& ar) const override;

    int value = 0;

protected:
    void assignNumber(double v) override { value = v != 0.0 ? 1 : 0; }
    int m_default = 0;
};
