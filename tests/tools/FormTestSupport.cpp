#include "FormTestSupport.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "FieldRecordCodec.h"
#include "MyDataStream.h"
#include "NetfileGenObjParamStru.h"
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <set>

namespace formtest {

const char* const kFileText = "7395kel58647389";

QByteArray store(CTaxData_Form& form, unsigned int version, bool* ok)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    form.Serialize(version, kFileText, ar);
    if (ok)
        *ok = ar.ok();
    return bytes;
}

bool loadStream(CTaxData_Form& form, const QByteArray& bytes, unsigned int version, bool* atEnd)
{
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    form.Serialize(version, kFileText, ar);
    if (atEnd)
        *atEnd = buf.atEnd();
    return ar.ok();
}

bool load(CTaxData_Form& form, const QByteArray& bytes, unsigned int version)
{
    bool atEnd = false;
    bool ok = loadStream(form, bytes, version, &atEnd);
    return ok && atEnd;
}

void fillFields(const std::vector<CField*>& fields, int seed)
{
    int i = seed;
    for (CField* f : fields) {
        ++i;
        if (auto* a = dynamic_cast<CFloatField*>(f))
            a->value = i + 0.25;
        else if (auto* c = dynamic_cast<CIntField*>(f))
            c->value = i;
        else if (auto* b = dynamic_cast<CBoolField*>(f))
            b->value = 1;
        else if (auto* t = dynamic_cast<CStringField*>(f))
            t->value = CString::asprintf("v%d", i);
        else if (auto* d = dynamic_cast<CDateField*>(f))
            d->value = QDate(2024, 1, 1).addDays(i);
    }
}

void setAmounts(CTaxData_Form& form, const std::vector<std::pair<const char*, double>>& amounts)
{
    for (const auto& [name, value] : amounts) {
        auto* f = dynamic_cast<CFloatField*>(form.findField(CString(name)));
        EXPECT_NE(f, nullptr) << name;
        if (f)
            f->value = value;
    }
}

void expectAmounts(const CTaxData_Form& form, const std::vector<std::pair<const char*, double>>& amounts)
{
    for (const auto& [name, value] : amounts) {
        auto* f = dynamic_cast<const CFloatField*>(form.findField(CString(name)));
        EXPECT_NE(f, nullptr) << name;
        if (f) {
            EXPECT_DOUBLE_EQ(f->value, value) << name;
        }
    }
}

void expectZeroExcept(const CTaxData_Form& form, const std::set<std::string>& names)
{
    for (const CField* f : form.fields()) {
        const std::string name = f->name().toStdStringUTF8();
        if (names.count(name))
            continue;
        SCOPED_TRACE(name);
        if (auto* a = dynamic_cast<const CFloatField*>(f)) {
            EXPECT_EQ(a->value, 0.0);
        } else if (auto* c = dynamic_cast<const CIntField*>(f)) {
            EXPECT_EQ(c->value, 0);
        } else if (auto* b = dynamic_cast<const CBoolField*>(f)) {
            EXPECT_EQ(b->value, 0);
        } else if (auto* t = dynamic_cast<const CStringField*>(f)) {
            EXPECT_TRUE(t->value.IsEmpty());
        }
    }
}

QByteArray recordOfAmounts(const std::vector<std::pair<const char*, double>>& amounts, unsigned int version)
{
    std::vector<std::unique_ptr<CFloatField>> owned;
    std::vector<CField*> fields;
    for (const auto& [name, value] : amounts) {
        owned.push_back(std::make_unique<CFloatField>(value, 0));
        owned.back()->setName(name);
        fields.push_back(owned.back().get());
    }
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    FieldRecordCodec::write(fields, version, ar);
    ar.writeInt32(0);
    return bytes;
}

void fillEverything(CTaxData_Form& form)
{
    fillFields(form.fields(), 0);
    int seed = 1000;
    for (CWSBaseData* w : form.worksheets()) {
        fillFields(w->fields(), seed);
        seed += 100;
    }
}

void expectReadsBackWhatItWrote(const FormMaker& make)
{
    std::unique_ptr<CTaxData_Form> written = make();
    fillEverything(*written);
    const QByteArray bytes = store(*written);
    std::unique_ptr<CTaxData_Form> read = make();
    ASSERT_TRUE(load(*read, bytes));
    EXPECT_FALSE(*read != *written);
    EXPECT_EQ(store(*read), bytes);
}

void expectDamagedRecordsRefused(const FormMaker& make)
{
    std::unique_ptr<CTaxData_Form> written = make();
    fillEverything(*written);
    const QByteArray bytes = store(*written);
    std::unique_ptr<CTaxData_Form> read = make();
    EXPECT_FALSE(load(*read, bytes.left(bytes.size() / 2)));
    EXPECT_FALSE(load(*read, QByteArray("\x7f\xff\xff\xff garbage", 12)));
}

std::vector<FiledRecord> parseFiledRecords(const CString& text)
{
    std::vector<FiledRecord> out;
    QRegularExpression re(QStringLiteral("<t1:C(\\d+)>([^<]*)</t1:C\\1>"));
    auto it = re.globalMatch(QString(text));
    while (it.hasNext()) {
        const auto m = it.next();
        out.emplace_back(m.captured(1).toInt(), m.captured(2).toStdString());
    }
    return out;
}

std::vector<FiledRecord> filedRecords(CTaxData_Form& form, unsigned char mode, NetfileGenObjParamStru& param)
{
    CString text;
    param.recordText = &text;
    form.WriteNetfile(mode, param);
    param.recordText = nullptr;  // text dies here
    return parseFiledRecords(text);
}

std::vector<FiledRecord> filedRecords(CTaxData_Form& form, unsigned char mode)
{
    NetfileGenObjParamStru param;
    return filedRecords(form, mode, param);
}

FiledElement fileElement(CTaxData_Form& form, unsigned char mode)
{
    NetfileGenObjParamStru param;
    CString text;
    param.recordText = &text;
    form.WriteNetfile(mode, param);
    param.recordText = nullptr;
    return {text.toStdStringUTF8(), parseFiledRecords(text), param.records};
}

namespace {
QString withinFilingRoot(const std::string& xml)
{
    return QStringLiteral("<root xmlns:sfd=\"urn:sfd\" xmlns:comm=\"urn:comm\" xmlns:t1=\"urn:t1\">")
           + QString::fromStdString(xml) + QStringLiteral("</root>");
}
} // namespace

std::vector<std::string> xmlTexts(const std::string& xml, const char* element)
{
    QXmlStreamReader reader(withinFilingRoot(xml));
    std::vector<std::string> out;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.qualifiedName() == QLatin1String(element))
            out.push_back(reader.readElementText().toStdString());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return out;
}

std::vector<std::string> xmlElementsAt(const std::string& xml, int depth)
{
    QXmlStreamReader reader(withinFilingRoot(xml));
    std::vector<std::string> out;
    int level = -1;  // the root is at 0
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && ++level == depth)
            out.push_back(reader.qualifiedName().toString().toStdString());
        else if (reader.isEndElement())
            --level;
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return out;
}

std::vector<CString> validationMessages(CTaxData_Form& form)
{
    std::list<CString> list;
    int n = form.Validate(0, list);
    EXPECT_EQ(n, int(list.size()));
    return {list.begin(), list.end()};
}

namespace {
QString fixturePath(const char* fileName)
{
    return QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(fileName);
}
} // namespace

RowFixture readRowFixture(const char* fileName, FixtureCheck check)
{
    const bool strict = check == FixtureCheck::Strict;
    RowFixture fx;
    QFile f(fixturePath(fileName));
    const bool opened = f.open(QIODevice::ReadOnly | QIODevice::Text);
    if (strict) {
        EXPECT_TRUE(opened) << "cannot open " << fileName;
    }
    if (!opened)
        return fx;
    QTextStream in(&f);
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList p = line.split(' ', Qt::SkipEmptyParts);
        if (strict) {
            EXPECT_EQ(p.size(), 8) << line.toStdString();
        }
        if (p.size() == 4 && p[0] == "W" && !strict)
            fx.worksheets.push_back({p[1].toInt(), p[2].toStdString(), p[3].toStdString()});
        else if (p.size() == 8)
            fx.fields.push_back({p[0].toInt(), p[1].toStdString(), p[2].toStdString(), p[3].toInt(),
                                 p[4].toStdString(), p[5].toUInt(), p[6].toStdString(), p[7].toStdString()});
    }
    return fx;
}

NameFixture readNameFixture(const char* fileName, FixtureCheck check)
{
    NameFixture fx;
    QFile f(fixturePath(fileName));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << "cannot open " << fileName;
    QTextStream in(&f);
    std::vector<std::string>* target = nullptr;
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line == "[fields]") {
            target = &fx.fields;
        } else if (line == "[worksheets]") {
            target = &fx.worksheets;
        } else {
            if (check == FixtureCheck::Strict) {
                EXPECT_NE(target, nullptr) << "name before a section marker: " << line.toStdString();
            }
            if (target)
                target->push_back(line.toStdString());
        }
    }
    return fx;
}

std::string fieldKindName(const CField& f)
{
    switch (f.kind()) {
    case CField::Float: return "amount";
    case CField::Int: return "choice";
    case CField::Bool: return "check";
    case CField::String: return "text";
    case CField::Date: return "date";
    case CField::Percent: return "percent";
    }
    return "?";
}

void expectFieldMatchesRow(const CField& f, const FieldRow& row, size_t index, EntryFlagsOf flags)
{
    EXPECT_EQ(row.position, int(index) + 1);
    EXPECT_EQ(f.name().toStdStringUTF8(), row.name);
    EXPECT_EQ(fieldKindName(f), row.kind);
    EXPECT_EQ(f.lineId(), row.line);
    EXPECT_EQ(f.firstVersion(), row.version);
    if (row.kind == "text") {
        EXPECT_EQ(std::to_string(dynamic_cast<const CStringField&>(f).maxLength()), row.maxLength);
    }
    if (row.kind == "amount" || (row.kind == "percent" && flags == EntryFlagsOf::AmountsAndPercents)) {
        EXPECT_EQ(f.isEntry() ? "1" : "0", row.entry);
        EXPECT_EQ(f.isCalculated() ? "1" : "0", row.calculated);
    }
}

void expectFieldsMatchFixture(const CTaxData_Form& form, size_t first, const RowFixture& fx,
                              int (*attributeOf)(const FieldRow& row))
{
    ASSERT_EQ(form.fields().size(), first + fx.fields.size());
    std::set<std::string> seen;
    for (size_t i = 0; i < fx.fields.size(); ++i) {
        const FieldRow& row = fx.fields[i];
        const CField& f = *form.fields()[first + i];
        SCOPED_TRACE(row.name);
        expectFieldMatchesRow(f, row, i);
        EXPECT_TRUE(seen.insert(row.name).second) << "registered twice";
        EXPECT_EQ(f.lastVersion(), formkit::kStillCurrentVersion);
        EXPECT_EQ(int(f.attribute()), attributeOf(row));
    }
}

void expectNamesInOrder(const CTaxData_Form& form, const NameFixture& fx)
{
    const size_t fields = std::min(fx.fields.size(), form.fields().size());
    for (size_t i = 0; i < fields; ++i)
        EXPECT_EQ(form.fields()[i]->name().toStdStringUTF8(), fx.fields[i]) << "field No. " << i + 1;
    const size_t worksheets = std::min(fx.worksheets.size(), form.worksheets().size());
    for (size_t i = 0; i < worksheets; ++i)
        EXPECT_EQ(form.worksheets()[i]->getName().toStdStringUTF8(), fx.worksheets[i]) << "worksheet W" << i + 1;
}

} // namespace formtest
