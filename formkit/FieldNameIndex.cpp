#include "FieldNameIndex.h"
#include <map>
#include <memory>
#include <mutex>

namespace {
struct Registry {
    std::mutex lock;
    // Class key: the variants seen for that class (usually one).
    std::map<std::string, std::vector<std::unique_ptr<FieldNameIndex>>> byClass;
};

Registry& registry()
{
    static Registry* r = new Registry;  // never destroyed: forms may outlive static destruction
    return *r;
}
} // namespace

FieldNameIndex::FieldNameIndex(const std::vector<CField*>& fields, const FieldRecordCodec::OldNames& oldNames)
    : m_oldNames(oldNames)
{
    m_names.reserve(fields.size());
    m_first.reserve(fields.size());
    m_read.reserve(fields.size() + oldNames.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& name = fields[i]->name().toStdStringUTF8();
        m_names.push_back(name);
        m_first.emplace(name, int(i));   // keeps the first
        m_read[name] = int(i);           // the last one wins
    }
    for (const auto& on : oldNames) {
        auto target = m_read.find(on.first.toStdStringUTF8());
        if (target != m_read.end() && !m_read.count(on.second.toStdStringUTF8())) {
            const int position = target->second;
            m_read.emplace(on.second.toStdStringUTF8(), position);
        }
    }
}

const FieldNameIndex* FieldNameIndex::forFields(const char* classKey, const std::vector<CField*>& fields,
                                                const FieldRecordCodec::OldNames& oldNames)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    auto& variants = r.byClass[classKey ? classKey : ""];
    for (const auto& index : variants)
        if (index->describes(fields, oldNames))
            return index.get();
    variants.emplace_back(new FieldNameIndex(fields, oldNames));
    return variants.back().get();
}

int FieldNameIndex::firstPosition(const std::string& name) const
{
    auto it = m_first.find(name);
    return it == m_first.end() ? -1 : it->second;
}

int FieldNameIndex::readPosition(const std::string& name) const
{
    auto it = m_read.find(name);
    return it == m_read.end() ? -1 : it->second;
}

bool FieldNameIndex::describes(const std::vector<CField*>& fields, const FieldRecordCodec::OldNames& oldNames) const
{
    if (fields.size() != m_names.size() || oldNames != m_oldNames)
        return false;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i]->name().toStdStringUTF8() != m_names[i])
            return false;
    return true;
}
