// Records of the non-resident forms and the multiple-jurisdiction form: registration order,
// kinds and constructor arguments against the fixtures, a new form's defaults, storage
// round trips with the fields' version windows, and copy.
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "MyDataStream.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_T1159.h"
#include "TaxData_T2203.h"
#include <QBuffer>
#include <QFile>
#include <QTextStream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kFileText = "7395kel58647389";

struct FixtureRow {
    int position;
    std::string name;
    std::string kind;
    int line;
    std::string maxLength;
    unsigned int version;
    std::string entry;
    std::string calculated;
};

std::vector<FixtureRow> readFixture(const char* file)
{
    std::vector<FixtureRow> rows;
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << "cannot open " << file;
    QTextStream in(&f);
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList p = line.split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(p.size(), 8) << line.toStdString();
        if (p.size() != 8)
            continue;
        rows.push_back({p[0].toInt(), p[1].toStdString(), p[2].toStdString(), p[3].toInt(), p[4].toStdString(),
                        p[5].toUInt(), p[6].toStdString(), p[7].toStdString()});
    }
    return rows;
}

std::string kindName(const CField& f)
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

struct FormCase {
    const char* name;
    const char* fixture;
    int formId;
    size_t fieldCount;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
};

const std::vector<FormCase>& formCases()
{
    static const std::vector<FormCase> cases = {
        {"TaxData_SchA_B", "scha_b_fields.txt", 167, 34, [] { return std::make_unique<TaxData_SchA_B>(); }},
        {"TaxData_SchC", "schc_fields.txt", 168, 58, [] { return std::make_unique<TaxData_SchC>(); }},
        {"TaxData_T1159", "t1159_fields.txt", 161, 78, [] { return std::make_unique<TaxData_T1159>(); }},
        {"TaxData_T2203", "t2203_fields.txt", 156, 448, [] { return std::make_unique<TaxData_T2203>(); }},
    };
    return cases;
}

// Gives every field a value of its own, different from its default.
void fillEveryField(CTaxData_Form& form)
{
    int i = 0;
    for (CField* f : form.fields()) {
        ++i;
        if (auto* a = dynamic_cast<CFloatField*>(f))
            a->value = i * 10.0 + 0.25;
        else if (auto* c = dynamic_cast<CIntField*>(f))
            c->value = i % 2;
        else if (auto* b = dynamic_cast<CBoolField*>(f))
            b->value = 1;
        else if (auto* t = dynamic_cast<CStringField*>(f))
            t->value = CString::asprintf("v%d \xc3\xa9", i);
        else if (auto* d = dynamic_cast<CDateField*>(f))
            d->value = QDate(1960, 1, 1).addDays(i);
    }
}

QByteArray save(CTaxData_Form& form, unsigned int version = formkit::kCurrentFileVersion)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    form.Serialize(version, kFileText, ar);
    EXPECT_TRUE(ar.ok());
    return bytes;
}

// Loads a record; true when the stream stayed sound and every byte was used.
bool load(CTaxData_Form& form, const QByteArray& bytes, unsigned int version = formkit::kCurrentFileVersion)
{
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    form.Serialize(version, kFileText, ar);
    return ar.ok() && buf.atEnd();
}

class NRRecord : public ::testing::TestWithParam<FormCase> {};

} // namespace

TEST_P(NRRecord, FieldsFollowTheFixtureInOrderKindAndArguments)
{
    const FormCase& fc = GetParam();
    std::unique_ptr<CTaxData_Form> form = fc.make();
    std::vector<FixtureRow> rows = readFixture(fc.fixture);

    EXPECT_EQ(form->kind(), FormKind::Form);
    EXPECT_EQ(form->typeId(), fc.formId);
    EXPECT_TRUE(form->worksheets().empty());
    ASSERT_EQ(rows.size(), fc.fieldCount);
    ASSERT_EQ(form->fields().size(), fc.fieldCount);

    std::set<std::string> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const FixtureRow& r = rows[i];
        const CField& f = *form->fields()[i];
        SCOPED_TRACE(std::string(fc.name) + " " + r.name);
        EXPECT_EQ(r.position, int(i) + 1);
        EXPECT_EQ(f.name().toStdStringUTF8(), r.name);
        EXPECT_TRUE(seen.insert(r.name).second) << "registered twice";
        EXPECT_EQ(kindName(f), r.kind);
        EXPECT_EQ(f.lineId(), r.line);
        EXPECT_EQ(f.firstVersion(), r.version);
        EXPECT_EQ(f.lastVersion(), formkit::kStillCurrentVersion);
        EXPECT_EQ(f.attribute(), FIELD_ATTR_NONE);
        if (r.kind == "text") {
            EXPECT_EQ(std::to_string(static_cast<const CStringField&>(f).maxLength()), r.maxLength);
        }
        if (r.kind == "amount" || r.kind == "percent") {
            EXPECT_EQ(f.isEntry() ? "1" : "0", r.entry);
            EXPECT_EQ(f.isCalculated() ? "1" : "0", r.calculated);
            EXPECT_EQ(f.filingFormat(), 0);
        }
    }
}

TEST_P(NRRecord, NewFormIsBlank)
{
    std::unique_ptr<CTaxData_Form> form = GetParam().make();
    for (const CField* f : form->fields()) {
        SCOPED_TRACE(f->name().toStdStringUTF8());
        if (auto* a = dynamic_cast<const CFloatField*>(f)) {
            EXPECT_EQ(a->value, 0.0);
        } else if (auto* c = dynamic_cast<const CIntField*>(f)) {
            EXPECT_EQ(c->value, -1);  // a choice not yet made
        } else if (auto* b = dynamic_cast<const CBoolField*>(f)) {
            EXPECT_EQ(b->value, 0);
        } else if (auto* t = dynamic_cast<const CStringField*>(f)) {
            EXPECT_TRUE(t->value.IsEmpty());
        } else if (auto* d = dynamic_cast<const CDateField*>(f)) {
            EXPECT_FALSE(d->IsValid());
        }
    }
}

TEST_P(NRRecord, FilledFormRoundTripsAndSavesByteIdentically)
{
    std::unique_ptr<CTaxData_Form> a = GetParam().make();
    fillEveryField(*a);
    QByteArray first = save(*a);

    std::unique_ptr<CTaxData_Form> b = GetParam().make();
    ASSERT_TRUE(load(*b, first));
    EXPECT_FALSE(*b != *a);
    EXPECT_EQ(save(*b), first);
}

TEST_P(NRRecord, CopyTakesEveryValue)
{
    std::unique_ptr<CTaxData_Form> a = GetParam().make();
    fillEveryField(*a);
    std::unique_ptr<CTaxData_Form> b = GetParam().make();
    ASSERT_TRUE(*b != *a);
    *b = *a;
    EXPECT_FALSE(*b != *a);
}

INSTANTIATE_TEST_SUITE_P(NRForms, NRRecord, ::testing::ValuesIn(formCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// The refund and balance lines appear in files from version 65619 on, line 486 from
// 65924 on; an older file leaves them at their defaults.
TEST(NRRecordT1159, OlderFilesLeaveTheNewerLinesAtTheirDefaults)
{
    struct Case {
        unsigned int version;
        bool hasRefundLines;
        bool hasLine486;
    };
    for (const Case& c : {Case{65618, false, false}, Case{65619, true, false}, Case{65923, true, false},
                          Case{65924, true, true}}) {
        SCOPED_TRACE(c.version);
        TaxData_T1159 a;
        a.fld_483 = 12.5;
        a.fld_484 = 1.0;
        a.fld_485 = 2.0;
        a.fld_486 = 3.0;
        a.fld_49000 = 1;
        TaxData_T1159 b;
        ASSERT_TRUE(load(b, save(a, c.version), c.version));
        EXPECT_EQ(b.fld_483.value, 12.5);
        EXPECT_EQ(b.fld_49000.value, 1);
        EXPECT_EQ(b.fld_484.value, c.hasRefundLines ? 1.0 : 0.0);
        EXPECT_EQ(b.fld_485.value, c.hasRefundLines ? 2.0 : 0.0);
        EXPECT_EQ(b.fld_486.value, c.hasLine486 ? 3.0 : 0.0);
    }
}

// The business income per jurisdiction and the flags live only in memory: a form read
// from a file files nothing until the next calculation reports them again.
TEST(NRRecordT2203, FlagsAndBusinessIncomeAreNotStored)
{
    TaxData_T2203 a;
    a.addBusiInc(PROV_ON, 30000.0);
    a.addBusiInc(PROV_NR14, 0.0);
    a.fld_5215_ON = 30000.0;
    a.fld_5222_OT = 70000.0;

    TaxData_T2203 b;
    ASSERT_TRUE(load(b, save(a)));
    EXPECT_EQ(b.fld_5215_ON.value, 30000.0);
    EXPECT_EQ(b.getCountOfActiveProvs(), 0);
    EXPECT_EQ(b.m_busiIncByProv[TaxData_T2203::flagIndexOf(PROV_ON)], 0.0);
    NetfileGenObjParamStru param;
    b.WriteNetfile(0, param);
    EXPECT_TRUE(param.records.empty());
}
