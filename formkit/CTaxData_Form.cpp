#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "FieldNameIndex.h"
#include <cstring>
#include <typeinfo>
#include "GlobalTables.h"
#include "MyDataStream.h"

namespace {
// worksheet name length (4) + block length (4)
constexpr int kMinWorksheetRecordBytes = 8;
}

CTaxData_Form::CTaxData_Form(ENUMTYPE_FORM formId) : m_kind(FormKind::Form), m_typeId(formId) {}
CTaxData_Form::CTaxData_Form(ENUMTYPE_SLIP slipId) : m_kind(FormKind::Slip), m_typeId(slipId) {}
CTaxData_Form::CTaxData_Form(ENUMTYPE_TAXWIZARD wizardId) : m_kind(FormKind::TaxWizard), m_typeId(wizardId) {}
CTaxData_Form::~CTaxData_Form() = default;

int CTaxData_Form::getUIPages(std::list<BaseTaxPage*>&, QWidget*) { return 0; }

CTaxData_Form& CTaxData_Form::operator=(CTaxData_Form& other)
{
    if (&other == this)
        return *this;
    m_coupled = other.m_coupled;
    m_mainTaxProvince = other.m_mainTaxProvince;
    m_flags = other.m_flags;
    size_t n = std::min(m_fields.size(), other.m_fields.size());
    for (size_t i = 0; i < n; ++i)
        m_fields[i]->copyValueFrom(*other.m_fields[i]);
    size_t w = std::min(m_worksheets.size(), other.m_worksheets.size());
    for (size_t i = 0; i < w; ++i)
        m_worksheets[i]->copyFrom(*other.m_worksheets[i]);
    return *this;
}

bool CTaxData_Form::operator!=(CTaxData_Form& other)
{
    if (m_typeId != other.m_typeId || m_kind != other.m_kind || m_fields.size() != other.m_fields.size()
        || m_worksheets.size() != other.m_worksheets.size())
        return true;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (!m_fields[i]->sameValue(*other.m_fields[i]))
            return true;
    for (size_t i = 0; i < m_worksheets.size(); ++i)
        if (!m_worksheets[i]->sameValues(*other.m_worksheets[i]))
            return true;
    return false;
}

bool CTaxData_Form::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void CTaxData_Form::ChangeToNewYearData(bool keep)
{
    for (CField* f : m_fields)
        f->rollToNewYear(keep);
    for (CWSBaseData* w : m_worksheets)
        w->ChangeToNewYearData(keep);
}

int CTaxData_Form::SyncSharedData(CTaxData_Form* other)
{
    if (other && other != this)
        *this = *other;
    return 0;
}

bool CTaxData_Form::IsShared() { return false; }

// The record of a form: its field record, then its worksheets, each as its name followed by
// a length-prefixed block, so that a worksheet this program no longer has is skipped whole.
// The text argument is passed on by the return file and plays no part in the encoding.
void CTaxData_Form::Serialize(unsigned int version, const CString& text, MyDataStream& ar)
{
    (void)text;
    if (ar.IsStoring()) {
        FieldRecordCodec::write(m_fields, version, ar);
        ar.writeInt32(qint32(m_worksheets.size()));
        for (CWSBaseData* w : m_worksheets) {
            ar.writeString(w->getName());
            ar.writeBlock([w, version](MyDataStream& inner) { w->Serialize(version, inner); });
        }
        return;
    }
    if (!FieldRecordCodec::readIndexed(m_fields, fieldIndex(), version, ar))
        return;
    for (CWSBaseData* w : m_worksheets)
        w->resetToDefaults();
    qint32 count = ar.readCount(kMinWorksheetRecordBytes);
    for (qint32 i = 0; i < count && ar.ok(); ++i) {
        CString name = ar.readString();
        if (!ar.ok())
            break;
        CWSBaseData* w = findWorksheet(name);
        if (w)
            ar.readBlock([w, version](MyDataStream& inner) { w->Serialize(version, inner); });
        else
            ar.readBlock(nullptr);
    }
}

int CTaxData_Form::SerializeXml(CString& out)
{
    SerializeXmlStart(out);
    SerializeXmlBody(out);
    SerializeXmlEnd(out);
    return 0;
}

int CTaxData_Form::SerializeXmlStart(CString& out)
{
    out += CString::asprintf("<form kind=\"%d\" id=\"%d\">\n", int(m_kind), m_typeId);
    return 0;
}

static CString escapeXml(const CString& s)
{
    return CString(QString(s).toHtmlEscaped());
}

int CTaxData_Form::SerializeXmlBody(CString& out)
{
    for (const CField* f : m_fields)
        out += "<f n=\"" + f->name() + "\">" + escapeXml(f->toText()) + "</f>\n";
    for (CWSBaseData* w : m_worksheets) {
        out += "<ws n=\"" + w->getName() + "\">\n";
        for (const CField* f : w->fields())
            out += "<f n=\"" + f->name() + "\">" + escapeXml(f->toText()) + "</f>\n";
        out += "</ws>\n";
    }
    return 0;
}

int CTaxData_Form::SerializeXmlEnd(CString& out)
{
    out += "</form>\n";
    return 0;
}

int CTaxData_Form::deduceEntity() { return 0; }

void CTaxData_Form::GetDisplayName(CString& name)
{
    const char* caption = nullptr;
    if (m_kind == FormKind::Form)
        caption = GlobalTables::formCaption(m_typeId);
    else if (m_kind == FormKind::Slip)
        caption = GlobalTables::slipCaption(m_typeId);
    else
        caption = GlobalTables::taxWizardCaption(m_typeId);
    name = caption ? caption : "";
}

int CTaxData_Form::Calculate() { return 0; }
int CTaxData_Form::Calculate02() { return 0; }

int CTaxData_Form::ReFileCompareFields(CTaxData_Form* other, std::list<CString>& changedNames)
{
    if (!other || other->m_fields.size() != m_fields.size())
        return 0;
    int n = 0;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (!m_fields[i]->sameValue(*other->m_fields[i])) {
            changedNames.push_back(m_fields[i]->name());
            ++n;
        }
    return n;
}

int CTaxData_Form::Warning(std::list<CString>&) { return 0; }
int CTaxData_Form::Validate(unsigned char, std::list<CString>&) { return 0; }
int CTaxData_Form::ValidateAndCorrect() { return 0; }
void CTaxData_Form::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
void CTaxData_Form::SetDepInfo(DependantInfoStruct* deps) { m_depInfo = deps; }

int CTaxData_Form::WriteVantorelFormXmlFile(const CString&, const CString&, const CString&, unsigned int) { return 0; }
bool CTaxData_Form::WriteJavaFile(const CString&, const CString&, int) { return false; }
int CTaxData_Form::WriteXMLFile(const CString&, const CString&, const CString&, unsigned int) { return 0; }
void CTaxData_Form::FillTestPrintData() {}
int CTaxData_Form::GetXtraPrintFields(std::list<CString>&) { return 0; }
void CTaxData_Form::WriteJavaFileDeclaration(FILE*) {}
void CTaxData_Form::WriteJavaFileContruction(FILE*) {}
void CTaxData_Form::WriteJavaFileImplementation(FILE*) {}

void CTaxData_Form::addField(CField& field, const char* name)
{
    m_fields.push_back(&field);
    field.setName(name);
    m_nameIndex = nullptr;
}

void CTaxData_Form::addWorksheet(CWSBaseData& worksheet, const char* name)
{
    m_worksheets.push_back(&worksheet);
    worksheet.setName(name);
}

void CTaxData_Form::addFieldOldName(const char* currentName, const char* formerName)
{
    m_oldNames.emplace_back(CString(currentName), CString(formerName));
    m_nameIndex = nullptr;
}

const FieldNameIndex& CTaxData_Form::fieldIndex() const
{
    if (!m_nameIndex)
        m_nameIndex = FieldNameIndex::forFields(typeid(*this).name(), m_fields, m_oldNames);
    return *m_nameIndex;
}

CField* CTaxData_Form::findField(const CString& name) const
{
    const std::string& text = name.toStdStringUTF8();
    return findField(text.data(), text.size());
}

CField* CTaxData_Form::findField(const char* name) const
{
    return name ? findField(name, std::strlen(name)) : findField("", 0);
}

CField* CTaxData_Form::findField(const char* name, size_t length) const
{
    const int at = fieldIndex().firstPosition(name, length);
    return at < 0 ? nullptr : m_fields[size_t(at)];
}

void CTaxData_Form::appendNumbers(std::vector<quint64>& out) const
{
    fieldIndex().appendNumbers(m_fields, out);
    for (const CWSBaseData* w : m_worksheets)
        w->appendNumbers(out);
}

CWSBaseData* CTaxData_Form::findWorksheet(const CString& name) const
{
    for (CWSBaseData* w : m_worksheets)
        if (w->getName() == name)
            return w;
    return nullptr;
}
