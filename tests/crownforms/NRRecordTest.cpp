// Records of the non-resident forms and the multiple-jurisdiction form: registration order,
// kinds and constructor arguments against the fixtures, a new form's defaults, storage
// round trips with the fields' version windows, and copy.
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_T1159.h"
#include "TaxData_T2203.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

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
    bool ok = false;
    QByteArray bytes = formtest::store(form, version, &ok);
    EXPECT_TRUE(ok);
    return bytes;
}

using formtest::load;

class NRRecord : public ::testing::TestWithParam<FormCase> {};

} // namespace

TEST_P(NRRecord, FieldsFollowTheFixtureInOrderKindAndArguments)
{
    const FormCase& fc = GetParam();
    std::unique_ptr<CTaxData_Form> form = fc.make();
    const std::vector<formtest::FieldRow> rows =
        formtest::readRowFixture(fc.fixture, formtest::FixtureCheck::Strict).fields;

    EXPECT_EQ(form->kind(), FormKind::Form);
    EXPECT_EQ(form->typeId(), fc.formId);
    EXPECT_TRUE(form->worksheets().empty());
    ASSERT_EQ(rows.size(), fc.fieldCount);
    ASSERT_EQ(form->fields().size(), fc.fieldCount);

    std::set<std::string> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const formtest::FieldRow& r = rows[i];
        const CField& f = *form->fields()[i];
        SCOPED_TRACE(std::string(fc.name) + " " + r.name);
        formtest::expectFieldMatchesRow(f, r, i);
        EXPECT_TRUE(seen.insert(r.name).second) << "registered twice";
        EXPECT_EQ(f.lastVersion(), formkit::kStillCurrentVersion);
        EXPECT_EQ(f.attribute(), FIELD_ATTR_NONE);
        if (r.kind == "amount" || r.kind == "percent") {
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
