#include "FormTestSupport.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "MyDataStream.h"
#include "NetfileGenObjParamStru.h"
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <gtest/gtest.h>
#include <list>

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
