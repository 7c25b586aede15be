#include "_MedExpInfoStruct.h"
#include "FieldRecordCodec.h"
#include "MyDataStream.h"

namespace {
constexpr unsigned int kMedExpVersion = 65746;
constexpr unsigned int kNoClaimVersion = 65925;
} // namespace

OneDepMedExpInfoStruct::OneDepMedExpInfoStruct()
    : fld_medexp(0.0, 0), fld_disabled_nodisablityclaim(0, FIELD_ATTR_NONE), fld_medexp_other(0.0, 0),
      fld_medexp_attcare(0.0, 0), fld_medexp_van(0.0, 0), fld_medexp_move(0.0, 0)
{
    fld_medexp.setName("fld_medexp");
    fld_disabled_nodisablityclaim.setName("fld_disabled_nodisablityclaim");
    fld_medexp_other.setName("fld_medexp_other");
    fld_medexp_attcare.setName("fld_medexp_attcare");
    fld_medexp_van.setName("fld_medexp_van");
    fld_medexp_move.setName("fld_medexp_move");
}

std::vector<CField*> OneDepMedExpInfoStruct::fields() const
{
    auto* self = const_cast<OneDepMedExpInfoStruct*>(this);
    return {&self->fld_medexp, &self->fld_disabled_nodisablityclaim, &self->fld_medexp_other,
            &self->fld_medexp_attcare, &self->fld_medexp_van, &self->fld_medexp_move};
}

_MedExpInfoStruct::_MedExpInfoStruct()
    : fld_nDepNum(0, 0, FIELD_ATTR_NONE, 0, kMedExpVersion), fld_medexp(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kMedExpVersion),
      fld_disabled_nodisablityclaim(0, 0, FIELD_ATTR_NONE, 0, kNoClaimVersion),
      fld_medexp_other(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kMedExpVersion),
      fld_medexp_attcare(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kMedExpVersion),
      fld_medexp_van(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kMedExpVersion),
      fld_medexp_move(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kMedExpVersion),
      fld_medexp_spouse(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kMedExpVersion),
      fld_disabled_nodisablityclaim_spouse(0, 0, FIELD_ATTR_NONE, 0, kNoClaimVersion),
      fld_medexp_other_spouse(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kMedExpVersion),
      fld_medexp_attcare_spouse(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kMedExpVersion),
      fld_medexp_van_spouse(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kMedExpVersion),
      fld_medexp_move_spouse(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kMedExpVersion)
{
    struct Item {
        CField* f;
        const char* n;
    };
    const Item items[] = {
        {&fld_nDepNum, "fld_nDepNum"},
        {&fld_medexp, "fld_medexp"},
        {&fld_disabled_nodisablityclaim, "fld_disabled_nodisablityclaim"},
        {&fld_medexp_other, "fld_medexp_other"},
        {&fld_medexp_attcare, "fld_medexp_attcare"},
        {&fld_medexp_van, "fld_medexp_van"},
        {&fld_medexp_move, "fld_medexp_move"},
        {&fld_medexp_spouse, "fld_medexp_spouse"},
        {&fld_disabled_nodisablityclaim_spouse, "fld_disabled_nodisablityclaim_spouse"},
        {&fld_medexp_other_spouse, "fld_medexp_other_spouse"},
        {&fld_medexp_attcare_spouse, "fld_medexp_attcare_spouse"},
        {&fld_medexp_van_spouse, "fld_medexp_van_spouse"},
        {&fld_medexp_move_spouse, "fld_medexp_move_spouse"},
    };
    for (const Item& i : items) {
        i.f->setName(i.n);
        m_items.push_back(i.f);
    }
}

void _MedExpInfoStruct::AllocData(int count)
{
    if (count < 0)
        count = 0;
    if (count > kMaxRows)
        count = kMaxRows;
    while (int(m_deps.size()) < count)
        m_deps.push_back(std::make_unique<OneDepMedExpInfoStruct>());
    fld_nDepNum = int(m_deps.size());
}

void _MedExpInfoStruct::ClearData()
{
    for (CField* f : m_items)
        f->resetToDefault();
    for (auto& d : m_deps)
        for (CField* f : d->fields())
            f->resetToDefault();
    fld_nDepNum = int(m_deps.size());
}

OneDepMedExpInfoStruct* _MedExpInfoStruct::dep(int index) const
{
    return index >= 0 && index < int(m_deps.size()) ? m_deps[size_t(index)].get() : nullptr;
}

void _MedExpInfoStruct::serilize(unsigned int version, MyDataStream& ar)
{
    if (ar.IsStoring()) {
        fld_nDepNum = int(m_deps.size());
        FieldRecordCodec::write(m_items, version, ar);
        for (auto& d : m_deps)
            FieldRecordCodec::write(d->fields(), version, ar);
        return;
    }
    const int allocated = int(m_deps.size());
    if (!FieldRecordCodec::read(m_items, {}, version, ar))
        return;
    int count = fld_nDepNum;
    // Each row record holds at least its count of fields.
    if (count < 0 || count > kMaxRows || qint64(count) * 4 > ar.bytesRemaining()) {
        ar.setCorrupt();
        ar.setErrorText("The medical expense record of the return form is damaged.");
        return;
    }
    m_deps.clear();
    for (int i = 0; i < count && ar.ok(); ++i) {
        auto row = std::make_unique<OneDepMedExpInfoStruct>();
        FieldRecordCodec::read(row->fields(), {}, version, ar);
        m_deps.push_back(std::move(row));
    }
    AllocData(allocated);
}

_MedExpInfoStruct& _MedExpInfoStruct::operator=(const _MedExpInfoStruct& other)
{
    if (&other == this)
        return *this;
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->copyValueFrom(*other.m_items[i]);
    m_deps.clear();
    for (const auto& d : other.m_deps) {
        auto row = std::make_unique<OneDepMedExpInfoStruct>();
        auto mine = row->fields();
        auto theirs = d->fields();
        for (size_t i = 0; i < mine.size(); ++i)
            mine[i]->copyValueFrom(*theirs[i]);
        m_deps.push_back(std::move(row));
    }
    return *this;
}

bool _MedExpInfoStruct::operator==(const _MedExpInfoStruct& other) const
{
    for (size_t i = 1; i < m_items.size(); ++i)  // item 1 is the row count, compared below
        if (!m_items[i]->sameValue(*other.m_items[i]))
            return false;
    if (m_deps.size() != other.m_deps.size())
        return false;
    for (size_t r = 0; r < m_deps.size(); ++r) {
        auto a = m_deps[r]->fields();
        auto b = other.m_deps[r]->fields();
        for (size_t i = 0; i < a.size(); ++i)
            if (!a[i]->sameValue(*b[i]))
                return false;
    }
    return true;
}
