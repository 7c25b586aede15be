// The return form record: registration order, kinds, constructor
// arguments, defaults of a new form and the unregistered members.
#include "FormTestSupport.h"
#include "T1RecordTable.h"
#include "T1TestSupport.h"
#include "TaxData_T1New.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Which of the kinds  a field of a new form is, told from the field itself.
std::string kindOf(const CField* f)
{
    switch (f->kind()) {
    case CField::Float:
        // A: CFloatField(double, int) — an entry, not calculated, filing format 0, first version.
        return f->isEntry() && !f->isCalculated() && f->filingFormat() == 0
                       && f->firstVersion() == formkit::kFirstFileVersion
                   ? "A"
                   : "A+";
    case CField::Int: {
        if (f->lineId() != 0)
            return "I5";
        return static_cast<const CIntField*>(f)->value == -1 ? "I" : "I3";
    }
    case CField::Bool:
        return f->firstVersion() == formkit::kFirstFileVersion ? "B" : "B5";
    case CField::Date:
        return "D";
    case CField::String:
        return "S";
    case CField::Percent:
        return "P";
    }
    return "?";
}

const char* kindName(t1record::Kind k)
{
    switch (k) {
    case t1record::Kind::A: return "A";
    case t1record::Kind::APlus: return "A+";
    case t1record::Kind::I: return "I";
    case t1record::Kind::I3: return "I3";
    case t1record::Kind::I5: return "I5";
    case t1record::Kind::B: return "B";
    case t1record::Kind::B5: return "B5";
    case t1record::Kind::D: return "D";
    case t1record::Kind::S: return "S";
    }
    return "?";
}

} // namespace

TEST(T1Record, FormIdAndKind)
{
    TaxData_T1New t1;
    EXPECT_EQ(t1.typeId(), int(FORM_T1New));
    EXPECT_EQ(t1.kind(), FormKind::Form);
    EXPECT_FALSE(t1.IsShared());
}

TEST(T1Record, RegistrationOrderMatchesTheFixture)
{
    formtest::NameFixture fx = formtest::readNameFixture("t1_record_fields.txt", formtest::FixtureCheck::Strict);
    ASSERT_EQ(fx.fields.size(), 395u);
    ASSERT_EQ(fx.worksheets.size(), 37u);

    TaxData_T1New t1;
    ASSERT_EQ(t1.fields().size(), 395u);
    ASSERT_EQ(t1.worksheets().size(), 37u);
    formtest::expectNamesInOrder(t1, fx);
}

TEST(T1Record, NamesAreUniqueAndFoundByName)
{
    TaxData_T1New t1;
    std::set<std::string> names;
    for (CField* f : t1.fields()) {
        EXPECT_TRUE(names.insert(f->name().toStdStringUTF8()).second) << f->name().toStdStringUTF8();
        EXPECT_EQ(t1.findField(f->name()), f);
    }
    std::set<std::string> wsNames;
    for (CWSBaseData* w : t1.worksheets()) {
        EXPECT_TRUE(wsNames.insert(w->getName().toStdStringUTF8()).second);
        EXPECT_EQ(t1.findWorksheet(w->getName()), w);
    }
}

TEST(T1Record, PerKindCounts)
{
    TaxData_T1New t1;
    std::map<std::string, int> counts;
    for (const CField* f : t1.fields())
        ++counts[kindOf(f)];
    //  Counts: 210 A, 74 A+, 20 I, 11 I3, 2 I5, 25 B, 1 B5, 11 D, 41 S.
    EXPECT_EQ(counts["A"], 210);
    EXPECT_EQ(counts["A+"], 74);
    EXPECT_EQ(counts["I"], 20);
    EXPECT_EQ(counts["I3"], 11);
    EXPECT_EQ(counts["I5"], 2);
    EXPECT_EQ(counts["B"], 25);
    EXPECT_EQ(counts["B5"], 1);
    EXPECT_EQ(counts["D"], 11);
    EXPECT_EQ(counts["S"], 41);
    EXPECT_EQ(counts["P"], 0);
    EXPECT_EQ(counts["A"] + counts["A+"], 284);
}

TEST(T1Record, EveryFieldHasTheConstructorArgumentsOfItsRow)
{
    TaxData_T1New t1;
    const size_t n = sizeof(t1record::kFields) / sizeof(t1record::kFields[0]);
    ASSERT_EQ(n, 395u);
    ASSERT_EQ(t1.fields().size(), n);
    for (size_t i = 0; i < n; ++i) {
        const t1record::FieldRow& row = t1record::kFields[i];
        const CField* f = t1.fields()[i];
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(f->name().c_str(), row.name);
        EXPECT_EQ(kindOf(f), kindName(row.kind));
        EXPECT_EQ(f->lineId(), row.lineId);
        EXPECT_EQ(f->attribute(), FIELD_ATTR_NONE);
        EXPECT_EQ(f->firstVersion(), row.firstVersion);
        EXPECT_EQ(f->lastVersion(), formkit::kStillCurrentVersion);
        switch (row.kind) {
        case t1record::Kind::A:
        case t1record::Kind::APlus:
            EXPECT_EQ(f->isEntry(), row.entry);
            EXPECT_EQ(f->isCalculated(), row.calculated);
            EXPECT_EQ(f->filingFormat(), row.filingFormat);
            break;
        case t1record::Kind::S: {
            const auto* s = static_cast<const CStringField*>(f);
            EXPECT_EQ(s->maxLength(), row.width);
            EXPECT_STREQ(s->value.c_str(), row.defaultText);
            break;
        }
        default:
            break;
        }
    }
}

TEST(T1Record, WorksheetsAreOfTheirTableClass)
{
    TaxData_T1New t1;
    const size_t n = sizeof(t1record::kWorksheets) / sizeof(t1record::kWorksheets[0]);
    ASSERT_EQ(n, 37u);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(t1record::kWorksheets[i].name);
        EXPECT_STREQ(t1.worksheets()[i]->getName().c_str(), t1record::kWorksheets[i].name);
        EXPECT_EQ(t1test::worksheetClassName(t1.worksheets()[i]), std::string(t1record::kWorksheets[i].className));
    }
    // The three dependant medical-expense worksheets use the federal threshold and rate.
    for (CWSMedicalExpAdjustmentData* w : {&t1.fld_331_dep1, &t1.fld_331_dep2, &t1.fld_331_dep3}) {
        EXPECT_DOUBLE_EQ(w->cap(), 2834.0);
        EXPECT_DOUBLE_EQ(w->rate(), 0.03);
    }
    // Members are the registered objects.
    EXPECT_EQ(t1.worksheets()[0], &t1.fld_ws_TPEmail);
    EXPECT_EQ(t1.worksheets()[36], &t1.fld_ws45200);
    EXPECT_EQ(t1.fields()[0], &t1.fld_ReFile);
    EXPECT_EQ(t1.fields()[394], &t1.fld_ws_ConPrntOptions);
}

TEST(T1Record, NewFormDefaults)
{
    TaxData_T1New t1;
    for (const CField* f : t1.fields()) {
        SCOPED_TRACE(f->name().toStdStringUTF8());
        switch (f->kind()) {
        case CField::Float:
        case CField::Percent:
            EXPECT_EQ(static_cast<const CFloatField*>(f)->value, 0.0);
            break;
        case CField::Int: {
            // Choices (I, I5) start unanswered; the three-argument whole numbers (I3) at 0.
            int expected = kindOf(f) == "I3" ? 0 : -1;
            EXPECT_EQ(static_cast<const CIntField*>(f)->value, expected);
            break;
        }
        case CField::Bool:
            EXPECT_FALSE(static_cast<const CBoolField*>(f)->isChecked());
            break;
        case CField::Date:
            EXPECT_FALSE(static_cast<const CDateField*>(f)->IsValid());
            break;
        case CField::String: {
            const auto* s = static_cast<const CStringField*>(f);
            if (f->name() == "fld_Phone" || f->name() == "fld_profphone")
                EXPECT_EQ(s->value, "(000)-0000000");
            else
                EXPECT_TRUE(s->IsEmpty());
            break;
        }
        }
    }
    EXPECT_EQ(t1.fld_nOrganDonor.value, -1);
    EXPECT_EQ(t1.fld_177.value, -1);
    EXPECT_EQ(t1.fld_490.value, -1);
    EXPECT_EQ(t1.fld_iTaxProv.value, 0);
}

TEST(T1Record, NewFormMedicalExpenseRecordHasTwelveEmptyRows)
{
    TaxData_T1New t1;
    EXPECT_EQ(t1.m_MedExpInfo.depCount(), 12);
    EXPECT_EQ(t1.m_MedExpInfo.fld_nDepNum.value, 12);
    EXPECT_EQ(t1.m_MedExpInfo.fld_medexp.value, 0.0);
    EXPECT_EQ(t1.m_MedExpInfo.fld_medexp_attcare_spouse.value, 0.0);
    for (int i = 0; i < 12; ++i)
        for (CField* f : t1.m_MedExpInfo.dep(i)->fields())
            EXPECT_EQ(f->toText(), "0") << "row " << i << " " << f->name().toStdStringUTF8();
    EXPECT_EQ(t1.m_MedExpInfo.dep(12), nullptr);
}

TEST(T1Record, OddLineIdsAreKept)
{
    TaxData_T1New t1;
    EXPECT_EQ(t1.fld_fedtax.lineId(), 42000);
    EXPECT_EQ(t1.fld_420.lineId(), 42000);
    EXPECT_NE(&t1.fld_fedtax, &t1.fld_420);
    const std::pair<CField*, int> odd[] = {
        {&t1.fld_177, 177}, {&t1.fld_221, 221}, {&t1.fld_431, 431}, {&t1.fld_433, 433}, {&t1.fld_434, 434},
        {&t1.fld_438, 438}, {&t1.fld_439, 439}, {&t1.fld_451, 451}, {&t1.fld_482, 482}, {&t1.fld_483, 483},
        {&t1.fld_486, 486}, {&t1.fld_490, 490}, {&t1.fld_5065, 5065}, {&t1.fld_5378, 5378},
        {&t1.fld_5533, 5533}, {&t1.fld_6820, 6820},
    };
    for (const auto& p : odd)
        EXPECT_EQ(p.first->lineId(), p.second) << p.first->name().toStdStringUTF8();
    // Both fields carrying 42000 are registered.
    int with42000 = 0;
    for (const CField* f : t1.fields())
        if (f->lineId() == 42000)
            ++with42000;
    EXPECT_EQ(with42000, 2);
}

TEST(T1Record, LaterVersionFields)
{
    TaxData_T1New t1;
    EXPECT_EQ(t1.fld_5378.firstVersion(), 65813u);
    EXPECT_TRUE(t1.fld_5378.isEntry());
    EXPECT_FALSE(t1.fld_5378.isCalculated());
    EXPECT_EQ(t1.fld_185_apply.firstVersion(), 65960u);
    EXPECT_EQ(t1.fld_406.filingFormat(), 3);
    EXPECT_EQ(t1.fld_418.filingFormat(), 3);
    EXPECT_TRUE(t1.fld_418.isEntry());
    EXPECT_FALSE(t1.fld_418.isCalculated());
    int later = 0;
    for (const CField* f : t1.fields())
        if (f->firstVersion() != formkit::kFirstFileVersion)
            ++later;
    EXPECT_EQ(later, 2);
}

TEST(T1Record, UnregisteredMembers)
{
    TaxData_T1New t1;
    const auto& fl = t1.fields();
    auto registered = [&fl](const CField* f) { return std::find(fl.begin(), fl.end(), f) != fl.end(); };
    for (const CFloatField* w : {&t1.m_fld410BandFloor, &t1.m_fld410AboveFloor, &t1.m_fld410BandRate,
                                 &t1.m_fld410Product, &t1.m_fld410BandBase, &t1.m_fld410Credit}) {
        EXPECT_FALSE(registered(w));
        EXPECT_EQ(w->value, 0.0);
        EXPECT_EQ(w->lineId(), 0);
    }
    for (CField* f : {static_cast<CField*>(&t1.m_MedExpInfo.fld_nDepNum), static_cast<CField*>(&t1.m_MedExpInfo.fld_medexp)})
        EXPECT_FALSE(registered(f));
    EXPECT_EQ(t1.findField("fld_medexp"), nullptr);
    EXPECT_EQ(t1.findField("fld_nDepNum"), nullptr);
}

TEST(T1Record, WorkingValuesStartAtZeroExceptDaysAndLine30800Flag)
{
    TaxData_T1New t1;
    EXPECT_EQ(t1.m_dDaysInTaxYear, 365.0);
    EXPECT_TRUE(t1.m_bLine30800Record);
    EXPECT_EQ(t1.m_dAdjNetIncome, 0.0);
    EXPECT_EQ(t1.m_dBasicPersonalAmount, 0.0);
    EXPECT_EQ(t1.m_dDaysInCanada, 0.0);
    EXPECT_EQ(t1.m_dReturnDays, 0.0);
    EXPECT_EQ(t1.m_dProrationDays, 0.0);
    EXPECT_FALSE(t1.m_bDeceased);
    EXPECT_FALSE(t1.m_bUnder18);
    EXPECT_EQ(t1.m_dDonationLowRateCredit, 0.0);
    EXPECT_EQ(t1.m_dNetWorldIncome, 0.0);
    EXPECT_EQ(t1.m_dAllowedNonRefCredits, 0.0);
    EXPECT_FALSE(t1.m_bT1206FedTax);
    EXPECT_EQ(t1.m_dT1206FedTax, 0.0);
    EXPECT_EQ(t1.m_dPoliticalCreditReported, 0.0);
    EXPECT_EQ(t1.m_dSpouseAdjNetIncome, 0.0);
    EXPECT_EQ(t1.m_dForeclosureGains, 0.0);
}

TEST(T1Record, RegistrationOrderIsStableAcrossOperations)
{
    TaxData_T1New a;
    TaxData_T1New b;
    t1test::fillEveryKind(a);
    b = a;
    b.ChangeToNewYearData(false);
    QByteArray bytes = t1test::store(b);
    TaxData_T1New c;
    ASSERT_TRUE(t1test::load(c, bytes));
    for (TaxData_T1New* t : {&a, &b, &c}) {
        ASSERT_EQ(t->fields().size(), 395u);
        ASSERT_EQ(t->worksheets().size(), 37u);
        for (size_t i = 0; i < 395; ++i)
            EXPECT_STREQ(t->fields()[i]->name().c_str(), t1record::kFields[i].name);
        for (size_t i = 0; i < 37; ++i)
            EXPECT_STREQ(t->worksheets()[i]->getName().c_str(), t1record::kWorksheets[i].name);
    }
}
