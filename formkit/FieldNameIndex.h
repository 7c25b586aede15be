#pragma once
#include "CField.h"
#include "FieldRecordCodec.h"
#include <string>
#include <unordered_map>
#include <vector>

// The positions of a class's registered fields by name, made once for each class and shared
// by all its instances (forms register the same fields in the same order every time).
// A name registered twice finds its first field, as a search down the list would; for reading
// a file record the last field of a name takes the value, then former names that no current
// field carries lead to their current field.
class FieldNameIndex {
public:
    // The index of this list of fields and former names for the class key: the one already
    // made for exactly these names in this order, or a new one. Indexes live as long as the
    // process, so a plug-in's class keeps its index after the plug-in is unloaded.
    static const FieldNameIndex* forFields(const char* classKey, const std::vector<CField*>& fields,
                                           const FieldRecordCodec::OldNames& oldNames);

    // Position of the first field of the name; -1 when none has it.
    int firstPosition(const std::string& name) const;
    // Position of the field that reads a file entry stored under the name; -1 when none.
    int readPosition(const std::string& name) const;
    // Whether the list holds exactly these names in this order and these former names.
    bool describes(const std::vector<CField*>& fields, const FieldRecordCodec::OldNames& oldNames) const;
    size_t size() const { return m_names.size(); }

private:
    FieldNameIndex(const std::vector<CField*>& fields, const FieldRecordCodec::OldNames& oldNames);

    std::vector<std::string> m_names;
    FieldRecordCodec::OldNames m_oldNames;
    std::unordered_map<std::string, int> m_first;
    std::unordered_map<std::string, int> m_read;
};
