#include "CWSBaseData.h"
#include "CFloatField.h"
#include "FieldNameIndex.h"
#include <cstring>
#include <typeinfo>
#include "MyDataStream.h"

CWSBaseData::CWSBaseData() = default;
CWSBaseData::~CWSBaseData() = default;

int CWSBaseData::Calculate() { return 0; }

void CWSBaseData::copyFrom(CWSBaseData& other)
{
    if (&other == this)
        return;
    size_t n = std::min(m_fields.size(), other.m_fields.size());
    for (size_t i = 0; i < n; ++i)
        m_fields[i]->copyValueFrom(*other.m_fields[i]);
}

void CWSBaseData::Serialize(unsigned int version, MyDataStream& ar)
{
    if (ar.IsStoring())
        FieldRecordCodec::write(m_fields, version, ar);
    else
        FieldRecordCodec::readIndexed(m_fields, nameIndex(), version, ar);
}

void CWSBaseData::ChangeToNewYearData(bool keep)
{
    for (CField* f : m_fields)
        f->rollToNewYear(keep);
}

void CWSBaseData::writeToString(CString& out)
{
    for (const CField* f : m_fields) {
        out += m_name + "." + f->name() + "=" + f->toText();
        out += '\n';
    }
}

void CWSBaseData::readFromStringMap(std::map<CString, CString>& values)
{
    for (CField* f : m_fields) {
        auto it = values.find(m_name + "." + f->name());
        if (it != values.end())
            f->fromText(it->second);
    }
}

void CWSBaseData::WriteJavaFileDeclaration(FILE* out) { (void)out; }
void CWSBaseData::WriteJavaFileContruction(FILE* out) { (void)out; }

void CWSBaseData::addField(CField& field, const char* name)
{
    m_fields.push_back(&field);
    field.setName(name);
    m_nameIndex = nullptr;
}

void CWSBaseData::addFieldOldName(const char* currentName, const char* formerName)
{
    // The current name may be given qualified by the worksheet's name ("<worksheet>_<field>").
    CString current(currentName);
    const CString prefix = m_name + "_";
    if (!m_name.IsEmpty() && current.GetLength() > prefix.GetLength() && current.Left(prefix.GetLength()) == prefix)
        current = current.Mid(prefix.GetLength());
    m_oldNames.emplace_back(current, CString(formerName));
    m_nameIndex = nullptr;
}

const FieldNameIndex& CWSBaseData::nameIndex() const
{
    if (!m_nameIndex)
        m_nameIndex = FieldNameIndex::forFields(typeid(*this).name(), m_fields, m_oldNames);
    return *m_nameIndex;
}

CField* CWSBaseData::findField(const CString& name) const
{
    const std::string& text = name.toStdStringUTF8();
    return findField(text.data(), text.size());
}

CField* CWSBaseData::findField(const char* name) const
{
    return name ? findField(name, std::strlen(name)) : findField("", 0);
}

CField* CWSBaseData::findField(const char* name, size_t length) const
{
    const int at = nameIndex().firstPosition(name, length);
    return at < 0 ? nullptr : m_fields[size_t(at)];
}

void CWSBaseData::appendNumbers(std::vector<quint64>& out) const
{
    nameIndex().appendNumbers(m_fields, out);
}

bool CWSBaseData::sameValues(const CWSBaseData& other) const
{
    if (m_fields.size() != other.m_fields.size())
        return false;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (!m_fields[i]->sameValue(*other.m_fields[i]))
            return false;
    return true;
}

void CWSBaseData::resetToDefaults()
{
    for (CField* f : m_fields)
        f->resetToDefault();
}

double CWSBaseData::keepAtLeastZero(CFloatField& f)
{
    if (f.value < 0.0)
        f.value = 0.0;
    return f.value;
}
