#include "DependantInfoStruct.h"
#include "FieldRecordCodec.h"
#include "MyDataStream.h"
#include "StyledComboBox.h"
#include <QSignalBlocker>

_OneDependantInfoStru::_OneDependantInfoStru()
    : fld_FirstName(0, "", 30, formkit::kFirstFileVersion), fld_LastName(0, "", 30, formkit::kFirstFileVersion),
      fld_Relationship(-1, FIELD_ATTR_NONE), fld_DOB(0, FIELD_ATTR_NONE), fld_NetIncome(0.0, 0),
      fld_InfirmCode(-1, FIELD_ATTR_NONE), fld_NatureInfirmity(0, "", 80, formkit::kFirstFileVersion),
      fld_Address(0, "", 80, formkit::kFirstFileVersion), fld_Province(0, 0, FIELD_ATTR_NONE)
{
    fld_FirstName.setName("fld_FirstName");
    fld_LastName.setName("fld_LastName");
    fld_Relationship.setName("fld_Relationship");
    fld_DOB.setName("fld_DOB");
    fld_NetIncome.setName("fld_NetIncome");
    fld_InfirmCode.setName("fld_InfirmCode");
    fld_NatureInfirmity.setName("fld_NatureInfirmity");
    fld_Address.setName("fld_Address");
    fld_Province.setName("fld_Province");
}

std::vector<CField*> _OneDependantInfoStru::fields() const
{
    auto* s = const_cast<_OneDependantInfoStru*>(this);
    return {&s->fld_FirstName, &s->fld_LastName, &s->fld_Relationship, &s->fld_DOB, &s->fld_NetIncome,
            &s->fld_InfirmCode, &s->fld_NatureInfirmity, &s->fld_Address, &s->fld_Province};
}

bool _OneDependantInfoStru::MakeComboBoxString(CString& out) const
{
    out.Empty();
    if (!isInUse())
        return false;
    getName(out);
    return true;
}

bool _OneDependantInfoStru::isInUse() const
{
    return !fld_FirstName.IsEmptyIfRemoveBlank() || !fld_LastName.IsEmptyIfRemoveBlank() || fld_DOB.IsValid();
}

void _OneDependantInfoStru::getName(CString& out) const
{
    out = fld_FirstName.GetTrimedString();
    CString last = fld_LastName.GetTrimedString();
    if (!last.IsEmpty()) {
        if (!out.IsEmpty())
            out += " ";
        out += last;
    }
}

int _OneDependantInfoStru::ageAtYearEnd(int year) const
{
    return fld_DOB.IsValid() ? year - fld_DOB.getYear() : -1;
}

bool _OneDependantInfoStru::IsMedExpForLine330() const
{
    int age = ageAtYearEnd(formkit::kTaxYear);
    return age >= 0 && age < 18;
}

DependantInfoStruct::DependantInfoStruct() : fld_Line11701Amount(0.0, 11701)
{
    fld_Line11701Amount.setName("fld_Line11701Amount");
}

void DependantInfoStruct::AllocData(int count)
{
    if (count < 0)
        count = 0;
    if (count > kMaxRows)
        count = kMaxRows;
    while (int(m_rows.size()) < count)
        m_rows.push_back(std::make_unique<_OneDependantInfoStru>());
}

void DependantInfoStruct::FreeData()
{
    m_rows.clear();
    fld_Line11701Amount.resetToDefault();
}

_OneDependantInfoStru* DependantInfoStruct::getDep(int index0) const
{
    return index0 >= 0 && index0 < int(m_rows.size()) ? m_rows[size_t(index0)].get() : nullptr;
}

DependantInfoStruct& DependantInfoStruct::operator=(const DependantInfoStruct& other)
{
    if (&other == this)
        return *this;
    m_rows.clear();
    for (const auto& r : other.m_rows) {
        auto row = std::make_unique<_OneDependantInfoStru>();
        auto mine = row->fields();
        auto theirs = r->fields();
        for (size_t i = 0; i < mine.size(); ++i)
            mine[i]->copyValueFrom(*theirs[i]);
        m_rows.push_back(std::move(row));
    }
    fld_Line11701Amount = other.fld_Line11701Amount;
    return *this;
}

bool DependantInfoStruct::operator==(const DependantInfoStruct& other) const
{
    if (m_rows.size() != other.m_rows.size() || !fld_Line11701Amount.sameValue(other.fld_Line11701Amount))
        return false;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        auto a = m_rows[r]->fields();
        auto b = other.m_rows[r]->fields();
        for (size_t i = 0; i < a.size(); ++i)
            if (!a[i]->sameValue(*b[i]))
                return false;
    }
    return true;
}

void DependantInfoStruct::serilize(unsigned int version, MyDataStream& ar)
{
    const std::vector<CField*> listFields{&fld_Line11701Amount};
    if (ar.IsStoring()) {
        ar.writeInt32(qint32(m_rows.size()));
        for (auto& r : m_rows)
            FieldRecordCodec::write(r->fields(), version, ar);
        FieldRecordCodec::write(listFields, version, ar);
        return;
    }
    m_rows.clear();
    qint32 n = ar.readCount(4);
    if (n > kMaxRows) {
        ar.setCorrupt();
        ar.setErrorText("The dependant list of the file is damaged.");
        return;
    }
    for (qint32 i = 0; i < n && ar.ok(); ++i) {
        auto row = std::make_unique<_OneDependantInfoStru>();
        FieldRecordCodec::read(row->fields(), {}, version, ar);
        m_rows.push_back(std::move(row));
    }
    FieldRecordCodec::read(listFields, {}, version, ar);
}

int DependantInfoStruct::GetDepNumberBetweenAges(int low, int high) const
{
    int n = 0;
    for (const auto& r : m_rows) {
        int age = r->ageAtYearEnd(formkit::kTaxYear);
        if (r->isInUse() && age >= low && age <= high)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetDepNumberBetweenAgesAndRelation(int low, int high, int relationship) const
{
    int n = 0;
    for (const auto& r : m_rows) {
        const int age = r->ageAtYearEnd(formkit::kTaxYear);
        if (r->isInUse() && age >= low && age <= high && (relationship < 0 || r->fld_Relationship == relationship))
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges(int low, int high) const
{
    int n = 0;
    for (const auto& r : m_rows) {
        int age = r->ageAtYearEnd(formkit::kTaxYear);
        if (r->isInUse() && r->fld_Relationship == kRelationshipChild && age >= low && age <= high)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetDepChildrenNumberForLine305() const { return GetDepChildrenNumberBetweenAges(0, 18); }

int DependantInfoStruct::GetDepChildrenNumberBetweenAges_Infirm(int low, int high, bool infirm) const
{
    int n = 0;
    for (const auto& r : m_rows) {
        int age = r->ageAtYearEnd(formkit::kTaxYear);
        if (r->isInUse() && r->fld_Relationship == kRelationshipChild && age >= low && age <= high
            && r->IsInfirmOrDisabled() == infirm)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetMonthsDepChildrenAtAge_Infirm(int age) const
{
    int months = 0;
    for (const auto& r : m_rows)
        if (r->isInUse() && r->fld_Relationship == kRelationshipChild && r->ageAtYearEnd(formkit::kTaxYear) == age)
            months += r->fld_DOB.getMonth() - 1;
    return months;
}

int DependantInfoStruct::GetInfirmDependantsNumberNotUnderAge(int age) const
{
    int n = 0;
    for (const auto& r : m_rows)
        if (r->isInUse() && r->IsInfirmOrDisabled() && (age < 0 || r->ageAtYearEnd(formkit::kTaxYear) >= age))
            ++n;
    return n;
}

int DependantInfoStruct::GetInfirmDependentNumberUnderAge18() const
{
    int n = 0;
    for (const auto& r : m_rows) {
        int a = r->ageAtYearEnd(formkit::kTaxYear);
        if (r->isInUse() && r->IsInfirmOrDisabled() && a >= 0 && a < 18)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetDisabledDependantsBetweenAges(int low, int high) const
{
    int n = 0;
    for (const auto& r : m_rows) {
        int a = r->ageAtYearEnd(formkit::kTaxYear);
        if (r->isInUse() && r->IsDisabled() && a >= low && a <= high)
            ++n;
    }
    return n;
}

void DependantInfoStruct::ValidateAndCorrectDepIndex(int& index1) const
{
    const _OneDependantInfoStru* d = getDep(index1 - 1);
    if (!d || !d->isInUse())
        index1 = 0;
}

double DependantInfoStruct::GetDepNetIncConsideringF185(int index0) const
{
    const _OneDependantInfoStru* d = getDep(index0);
    return d ? double(d->fld_NetIncome) : 0.0;
}

void DependantInfoStruct::FillComboBox(StyledComboBox* list, char* firstItem) const
{
    if (!list)
        return;
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItem(firstItem ? QString::fromUtf8(firstItem) : QString(), 0);
    CString name;
    for (int row = 0; row < count(); ++row) {
        if (m_rows[size_t(row)]->MakeComboBoxString(name))
            list->addItem(QString(name), row + 1);
    }
    list->setCurrentIndex(-1);
}
