#pragma once
#include "CField.h"
#include "FieldRecordCodec.h"
#include <QtGlobal>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

// The positions of a class's registered fields by name, made once for each class and shared
// by all its instances (forms register the same fields in the same order every time).
// A name registered twice finds its first field, as a search down the list would; for reading
// a file record the last field of a name takes the value, then former names that no current
// field carries lead to their current field.
class FieldNameIndex {
public:
    // The index of this list of fields and former names for the class key: the one already
    // made for exactly these names and kinds in this order, or a new one. Indexes live as long
    // as the process, so a plug-in's class keeps its index after the plug-in is unloaded.
    static const FieldNameIndex* forFields(const char* classKey, const std::vector<CField*>& fields,
                                           const FieldRecordCodec::OldNames& oldNames);

    // Position of the first field of the name; -1 when none has it.
    int firstPosition(const char* name, size_t length) const { return m_first.find(name, length); }
    // Position of the field that reads a file entry stored under the name; -1 when none.
    int readPosition(const char* name, size_t length) const { return m_read.find(name, length); }
    // The same, trying first the position where the entry is expected (records hold their
    // entries in registration order, so it is nearly always the one after the last).
    int readPositionNear(const char* name, size_t length, int expected) const
    {
        if (expected >= 0 && size_t(expected) < m_names.size() && m_ownReadTarget[size_t(expected)]) {
            const std::string& there = m_names[size_t(expected)];
            if (there.size() == length && std::memcmp(there.data(), name, length) == 0)
                return expected;
        }
        return readPosition(name, length);
    }
    // Whether the list holds exactly these names and kinds in this order and these former names.
    bool describes(const std::vector<CField*>& fields, const FieldRecordCodec::OldNames& oldNames) const;
    size_t size() const { return m_names.size(); }
    // Appends the value of every amount, percentage, whole number and check box of the list
    // (described by this index), in registration order, as 64-bit words; -0 counts as 0.
    void appendNumbers(const std::vector<CField*>& fields, std::vector<quint64>& out) const;

private:
    FieldNameIndex(const std::vector<CField*>& fields, const FieldRecordCodec::OldNames& oldNames);
    // The registry's index for the key and fields, made when there is none.
    static const FieldNameIndex* lookUp(const char* classKey, const std::vector<CField*>& fields,
                                        const FieldRecordCodec::OldNames& oldNames);

    // Open addressing over names: one probe for most look-ups, no allocation.
    class Table {
    public:
        void reserve(size_t count);
        // Adds the name unless it is there already (keepFirst) or replaces its position.
        void put(const std::string& name, int position, bool keepFirst);
        int find(const char* name, size_t length) const;
        bool contains(const std::string& name) const { return find(name.data(), name.size()) >= 0; }

    private:
        struct Slot {
            quint32 tag = 0;
            int key = -1;  // into m_keys; -1: empty
            int position = -1;
        };
        std::vector<Slot> m_slots;
        std::vector<std::string> m_keys;
        size_t m_mask = 0;
    };

    std::vector<std::string> m_names;
    std::vector<CField::Kind> m_kinds;
    std::vector<int> m_numbers;  // positions of the number kinds
    std::vector<bool> m_ownReadTarget;  // the field at the position reads entries of its name
    FieldRecordCodec::OldNames m_oldNames;
    Table m_first;
    Table m_read;
};
