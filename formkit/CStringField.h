#pragma once
#include "CField.h"

// A text with a display width. The width limits what widgets accept; assignment keeps
// the whole text.
class CStringField : public CField {
public:
    CStringField(int lineId, const char* def, int maxLen, unsigned int version);
    CStringField(const char* def, int maxLen);

    CStringField& operator=(const char* v) { value = v; return *this; }
    CStringField& operator=(const CString& v) { value = v; return *this; }
    CStringField& operator=(const QString& v) { value = v; return *this; }
    CStringField& operator=(const CStringField& o) { value = o.value; return *this; }
    operator const CString&() const { return value; }
    const CString& getValue() const { return value; }

    int maxLength() const { return m_maxLen; }
    bool IsEmpty() const { return value.IsEmpty(); }
    bool IsEmptyIfRemoveBlank() const;
    CString GetTrimedString() const;
    void RemoveBlanks();

    // Kept for callers that configure it; every text is stored with its full length.
    static void setLargeSizeSerializeOption(unsigned int fromVersion, int threshold);

    Kind kind() const override { return String; }
    void copyValueFrom(const CField& other) override;
    bool sameValue(const CField& other) const override;
    void resetToDefault() override { value = m_default; }
    CString toText() const override { return value; }
    void fromText(const CString& text) override { value = text; }
    void writeValue(MyDataStream& ar) const override;

    CString value;

protected:
    void assignText(const CString& t) override { value = t; }
    CString m_default;
    int m_maxLen = 0;
};
