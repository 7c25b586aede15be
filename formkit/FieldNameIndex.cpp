#include "FieldNameIndex.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {
struct Registry {
    std::mutex lock;
    // Class key: the variants seen for that class (usually one).
    std::map<std::string, std::vector<std::unique_ptr<FieldNameIndex>>, std::less<>> byClass;
};

Registry& registry()
{
    static Registry* r = new Registry;  // never destroyed: forms may outlive static destruction
    return *r;
}

// Eight bytes at a time, each word mixed in by a multiply and a shift.
quint64 nameHash(const char* s, size_t n)
{
    quint64 h = 0x9E3779B97F4A7C15ULL ^ quint64(n);
    while (n >= 8) {
        quint64 w;
        std::memcpy(&w, s, 8);
        h = (h ^ w) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
        s += 8;
        n -= 8;
    }
    quint64 w = 0;
    if (n > 0)
        std::memcpy(&w, s, n);
    h = (h ^ w) * 0x94D049BB133111EBULL;
    return h ^ (h >> 29);
}
} // namespace

void FieldNameIndex::Table::reserve(size_t count)
{
    size_t capacity = 8;
    while (capacity < count * 2)
        capacity *= 2;
    m_slots.assign(capacity, Slot());
    m_mask = capacity - 1;
    m_keys.reserve(count);
}

void FieldNameIndex::Table::put(const std::string& name, int position, bool keepFirst)
{
    const quint64 h = nameHash(name.data(), name.size());
    const quint32 tag = quint32(h >> 32);
    for (size_t i = size_t(h) & m_mask;; i = (i + 1) & m_mask) {
        Slot& slot = m_slots[i];
        if (slot.key < 0) {
            m_keys.push_back(name);
            slot = Slot{tag, int(m_keys.size() - 1), position};
            return;
        }
        if (slot.tag == tag && m_keys[size_t(slot.key)] == name) {
            if (!keepFirst)
                slot.position = position;
            return;
        }
    }
}

int FieldNameIndex::Table::find(const char* name, size_t length) const
{
    if (m_slots.empty())
        return -1;
    const quint64 h = nameHash(name, length);
    const quint32 tag = quint32(h >> 32);
    for (size_t i = size_t(h) & m_mask;; i = (i + 1) & m_mask) {
        const Slot& slot = m_slots[i];
        if (slot.key < 0)
            return -1;
        if (slot.tag == tag) {
            const std::string& key = m_keys[size_t(slot.key)];
            if (key.size() == length && std::memcmp(key.data(), name, length) == 0)
                return slot.position;
        }
    }
}

FieldNameIndex::FieldNameIndex(const std::vector<CField*>& fields, const FieldRecordCodec::OldNames& oldNames)
    : m_oldNames(oldNames)
{
    m_names.reserve(fields.size());
    m_kinds.reserve(fields.size());
    m_first.reserve(fields.size());
    m_read.reserve(fields.size() + oldNames.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& name = fields[i]->name().toStdStringUTF8();
        const CField::Kind kind = fields[i]->kind();
        m_names.push_back(name);
        m_kinds.push_back(kind);
        if (kind == CField::Float || kind == CField::Percent || kind == CField::Int || kind == CField::Bool)
            m_numbers.push_back(int(i));
        m_first.put(name, int(i), true);
        m_read.put(name, int(i), false);
    }
    for (const auto& on : oldNames) {
        const std::string& current = on.first.toStdStringUTF8();
        const std::string& former = on.second.toStdStringUTF8();
        const int target = m_read.find(current.data(), current.size());
        if (target >= 0 && !m_read.contains(former))
            m_read.put(former, target, true);
    }
    m_ownReadTarget.resize(m_names.size());
    for (size_t i = 0; i < m_names.size(); ++i)
        m_ownReadTarget[i] = m_read.find(m_names[i].data(), m_names[i].size()) == int(i);
}

const FieldNameIndex* FieldNameIndex::forFields(const char* classKey, const std::vector<CField*>& fields,
                                                const FieldRecordCodec::OldNames& oldNames)
{
    // The index each class key (by address) last gave on this thread: no lock and no text
    // compared for a class seen before.
    thread_local std::unordered_map<const char*, const FieldNameIndex*> lastByKey;
    if (classKey) {
        auto seen = lastByKey.find(classKey);
        if (seen != lastByKey.end() && seen->second->describes(fields, oldNames))
            return seen->second;
    }
    const FieldNameIndex* index = lookUp(classKey, fields, oldNames);
    if (classKey)
        lastByKey[classKey] = index;
    return index;
}

const FieldNameIndex* FieldNameIndex::lookUp(const char* classKey, const std::vector<CField*>& fields,
                                             const FieldRecordCodec::OldNames& oldNames)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    const char* key = classKey ? classKey : "";
    auto found = r.byClass.find(key);
    if (found == r.byClass.end())
        found = r.byClass.emplace(key, std::vector<std::unique_ptr<FieldNameIndex>>()).first;
    auto& variants = found->second;
    for (const auto& index : variants)
        if (index->describes(fields, oldNames))
            return index.get();
    variants.emplace_back(new FieldNameIndex(fields, oldNames));
    return variants.back().get();
}

bool FieldNameIndex::describes(const std::vector<CField*>& fields, const FieldRecordCodec::OldNames& oldNames) const
{
    if (fields.size() != m_names.size() || oldNames != m_oldNames)
        return false;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i]->name().toStdStringUTF8() != m_names[i] || fields[i]->kind() != m_kinds[i])
            return false;
    return true;
}

void FieldNameIndex::appendNumbers(const std::vector<CField*>& fields, std::vector<quint64>& out) const
{
    for (int at : m_numbers) {
        const CField* f = fields[size_t(at)];
        quint64 word = 0;
        switch (m_kinds[size_t(at)]) {
        case CField::Float:
        case CField::Percent: {
            double v = static_cast<const CFloatField*>(f)->value;
            if (v == 0.0)
                v = 0.0;  // -0 and 0 are the same amount
            std::memcpy(&word, &v, sizeof v);
            break;
        }
        case CField::Int:
            word = quint64(quint32(static_cast<const CIntField*>(f)->value));
            break;
        case CField::Bool:
            word = quint64(quint32(static_cast<const CBoolField*>(f)->value));
            break;
        default:
            break;
        }
        out.push_back(word);
    }
}
