#pragma once
#include "CField.h"
#include "FieldRecordCodec.h"
#include <cstdio>
#include <map>
#include <vector>

class CFloatField;
class FieldNameIndex;
class MyDataStream;

// Base of every worksheet data object: a small named set of fields owned by a form,
// stored with it and edited in a worksheet dialog. Not a QObject.
class CWSBaseData {
public:
    CWSBaseData();

    virtual int Calculate();
    virtual void copyFrom(CWSBaseData& other);
    virtual void Serialize(unsigned int version, MyDataStream& ar);
    virtual void ChangeToNewYearData(bool keep);
    virtual void writeToString(CString& out);
    virtual void readFromStringMap(std::map<CString, CString>& values);
    virtual void WriteJavaFileDeclaration(FILE* out);
    virtual void WriteJavaFileContruction(FILE* out);
    virtual ~CWSBaseData();

    // Appends the field to the list, then names it.
    void addField(CField& field, const char* name);
    // A value stored under the former name loads into the field; the current name may be
    // qualified by the worksheet's name ("<worksheet>_<field>") once the worksheet is named.
    void addFieldOldName(const char* currentName, const char* formerName);

    const std::vector<CField*>& fields() const { return m_fields; }
    // The first field registered under the name (null when none), through the class's index.
    CField* findField(const CString& name) const;
    CField* findField(const char* name) const;
    CField* findField(const char* name, size_t length) const;
    // Appends every amount, percentage, whole number and check box, in registration order.
    void appendNumbers(std::vector<quint64>& out) const;
    const CString& getName() const { return m_name; }
    void setName(const CString& n) { m_name = n; }
    bool sameValues(const CWSBaseData& other) const;
    void resetToDefaults();

protected:
    CWSBaseData(const CWSBaseData&) = delete;
    CWSBaseData& operator=(const CWSBaseData&) = delete;
    // Keeps an amount at least 0: a negative value is itself replaced by 0.
    static double keepAtLeastZero(CFloatField& f);

    std::vector<CField*> m_fields;
    FieldRecordCodec::OldNames m_oldNames;
    CString m_name;

private:
    const FieldNameIndex& nameIndex() const;
    mutable const FieldNameIndex* m_nameIndex = nullptr;  // made on first use, dropped by addField
};
