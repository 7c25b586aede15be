#pragma once
#include "CString.h"
#include "FormkitTypes.h"

class MyDataStream;

// One line of a form: the unit of storage, binding, copy, comparison and filing.
// A field is a member object of its form or worksheet; the owner registers a pointer
// to it under its object name ("fld_..." or "box_...") and never owns it through the list.
class CField {
public:
    // Kind tags, also written in the file record of each field.
    enum Kind : unsigned char { Float = 1, Int = 2, Bool = 3, String = 4, Date = 5, Percent = 6 };

    virtual ~CField();

    virtual Kind kind() const = 0;
    // Copies and compares the value only (never name or metadata).
    virtual void copyValueFrom(const CField& other) = 0;
    virtual bool sameValue(const CField& other) const = 0;
    virtual void resetToDefault() = 0;
    // Year roll: with keep false amounts go back to their default; other kinds stay.
    virtual void rollToNewYear(bool keep);
    // Text form used by the name-keyed text export and import.
    virtual CString toText() const = 0;
    virtual void fromText(const CString& text) = 0;

    // File record value (the kind tag and the name are written by the owner).
    virtual void writeValue(MyDataStream& ar) const = 0;
    // Reads a value stored with the given kind; a kind that cannot be converted is
    // consumed and ignored. Returns false when the stream is bad.
    bool readValue(MyDataStream& ar, Kind storedKind);
    // Reads and discards one value of the given kind; false for an unknown kind.
    static bool skipValue(MyDataStream& ar, Kind storedKind);

    const CString& name() const { return m_name; }
    void setName(const CString& n) { m_name = n; }
    void setName(const char* n) { m_name = n; }
    int lineId() const { return m_lineId; }
    ENUMTYPE_FIELD_ATTR attribute() const { return m_attr; }
    unsigned int firstVersion() const { return m_firstVersion; }
    unsigned int lastVersion() const { return m_lastVersion; }
    void setVersions(unsigned int first, unsigned int last) { m_firstVersion = first; m_lastVersion = last; }
    bool isInVersion(unsigned int v) const { return v >= m_firstVersion && v <= m_lastVersion; }
    bool isEntry() const { return m_entry; }
    bool isCalculated() const { return m_calculated; }
    int filingFormat() const { return m_filingFormat; }

protected:
    CField(int lineId, ENUMTYPE_FIELD_ATTR attr, unsigned int firstVersion);
    CField(const CField&) = delete;
    CField& operator=(const CField&) = delete;

    // Assigns a value read as a number (Float/Int/Bool/Percent records).
    virtual void assignNumber(double v) { (void)v; }
    // Assigns a value read as text (String records).
    virtual void assignText(const CString& t) { (void)t; }
    // Assigns a date read as a Julian day (0: no date).
    virtual void assignJulianDay(qint64 jd) { (void)jd; }

    CString m_name;
    int m_lineId = 0;
    ENUMTYPE_FIELD_ATTR m_attr = FIELD_ATTR_NONE;
    unsigned int m_firstVersion = formkit::kFirstFileVersion;
    unsigned int m_lastVersion = formkit::kStillCurrentVersion;
    bool m_entry = false;
    bool m_calculated = false;
    int m_filingFormat = 0;
};
