// The records of the information slips: registration order, kinds, lines and versions against the
// field-list fixtures, the values of a new slip, storage round trips, damaged records, former
// field names and the box 15 of T4E records older than 66008.
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "CStringField.h"
#include "FormTestSupport.h"
#include "GlobalTables.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

struct SlipCase {
    const char* fixture;
    int type;
    size_t sharedBaseFields;  // fields of the shared-form base ahead of the slip's own
    std::function<std::unique_ptr<CTaxData_Form>()> make;
};

template <typename T> std::unique_ptr<CTaxData_Form> make() { return std::make_unique<T>(); }

const SlipCase kSlips[] = {
    {"slip_t4_fields.txt", 1, 0, make<TaxData_Slip_T4>},
    {"slip_t4a_fields.txt", 2, 0, make<TaxData_Slip_T4A>},
    {"slip_t4ap_fields.txt", 3, 0, make<TaxData_Slip_T4AP>},
    {"slip_t4rsp_fields.txt", 4, 0, make<TaxData_Slip_T4RSP>},
    {"slip_t4e_fields.txt", 5, 0, make<TaxData_Slip_T4E>},
    {"slip_t4aoas_fields.txt", 6, 0, make<CSlipData_T4AOAS>},
    {"slip_t4rif_fields.txt", 7, 0, make<TaxData_Slip_T4RIF>},
    {"slip_t5_fields.txt", 8, 2, make<TaxData_Slip_T5>},
    {"slip_t3_fields.txt", 9, 2, make<TaxData_Slip_T3>},
    {"slip_t5003_fields.txt", 10, 0, make<CSlipData_T5003>},
    {"slip_t5007_fields.txt", 11, 0, make<CSlipData_T5007>},
    {"slip_t5013_fields.txt", 13, 0, make<TaxData_Slip_T5013>},
    {"slip_t4ps_fields.txt", 14, 0, make<TaxData_Slip_T4PS>},
    {"slip_t4arca_fields.txt", 15, 0, make<TaxData_Slip_T4ARCA>},
    {"slip_t5006_fields.txt", 16, 0, make<TaxData_Slip_T5006>},
    {"slip_rc62_fields.txt", 17, 0, make<TaxData_Slip_RC62>},
    {"slip_rc210_fields.txt", 18, 0, make<TaxData_Slip_RC210>},
    {"slip_mbshelterassist_fields.txt", 21, 0, make<TaxData_Slip_MBShelterAssist>},
    {"slip_prpp_fields.txt", 22, 0, make<TaxData_Slip_PRPP>},
    {"slip_t1204_fields.txt", 23, 0, make<TaxData_Slip_T1204>},
    {"slip_nr4_fields.txt", 24, 0, make<TaxData_Slip_NR4>},
    {"slip_t2202_fields.txt", 25, 0, make<TaxData_Slip_T2202>},
    {"slip_t4fhsa_fields.txt", 26, 0, make<TaxData_Slip_T4FHSA>},
};

// Only the T5's percentage carries an attribute.
int attributeOf(const formtest::FieldRow& row) { return row.name == "box_percent" && row.version == 65780 ? 1 : 0; }

double amountOf(const CTaxData_Form& slip, const char* name)
{
    const auto* f = dynamic_cast<const CFloatField*>(slip.findField(CString(name)));
    EXPECT_NE(f, nullptr) << name;
    return f ? f->value : -1.0;
}

} // namespace

TEST(SlipRecords, FieldsMatchTheFixturesInOrderKindLineAndVersion)
{
    for (const SlipCase& sc : kSlips) {
        SCOPED_TRACE(sc.fixture);
        const formtest::RowFixture fx = formtest::readRowFixture(sc.fixture, formtest::FixtureCheck::Strict);
        std::unique_ptr<CTaxData_Form> slip = sc.make();
        EXPECT_EQ(slip->kind(), FormKind::Slip);
        EXPECT_EQ(slip->typeId(), sc.type);
        formtest::expectFieldsMatchFixture(*slip, sc.sharedBaseFields, fx, attributeOf);
    }
}

// Amounts 0, check boxes clear, texts empty, choices -1, except the values each slip starts with.
TEST(SlipRecords, ANewSlipHoldsItsStartingValues)
{
    const std::map<std::string, double> numbers = {
        {"1.box_prov", 0},      {"1.box_85_claimed", 1}, {"2.box_135_claimed", 1}, {"4.box_24", -1},
        {"5.box_7", 30},        {"8.box_curcy_rate", 1}, {"8.box_percent", 100},   {"9.box_curcy_rate", 1},
        {"9.box_percent", 100}, {"13.box_percent", 100}, {"24.box_curcy_rate", 1}, {"11.prov", 0}};
    for (const SlipCase& sc : kSlips) {
        std::unique_ptr<CTaxData_Form> slip = sc.make();
        for (CField* f : slip->fields()) {
            const std::string key = std::to_string(sc.type) + "." + f->name().toStdStringUTF8();
            SCOPED_TRACE(key);
            const auto it = numbers.find(key);
            if (auto* t = dynamic_cast<CStringField*>(f)) {
                const bool currency = f->name() == "box_curcy_name";
                EXPECT_EQ(t->value, CString(currency ? "CAD" : ""));
            } else if (auto* a = dynamic_cast<CFloatField*>(f)) {
                EXPECT_EQ(a->value, it == numbers.end() ? 0.0 : it->second);
            } else if (auto* b = dynamic_cast<CBoolField*>(f)) {
                EXPECT_EQ(b->value, it == numbers.end() ? 0 : int(it->second));
            } else if (auto* c = dynamic_cast<CIntField*>(f)) {
                EXPECT_EQ(c->value, it == numbers.end() ? -1 : int(it->second));
            }
        }
    }
}

TEST(SlipRecords, EverySlipReadsBackWhatItWroteAndRefusesADamagedRecord)
{
    for (const SlipCase& sc : kSlips) {
        SCOPED_TRACE(sc.fixture);
        formtest::expectReadsBackWhatItWrote(sc.make);
        formtest::expectDamagedRecordsRefused(sc.make);
    }
}

// A percentage or rate missing from an older record keeps the slip's own starting value.
TEST(SlipRecords, AnOlderRecordWithoutThePercentageClaimsTheWholeSlip)
{
    TaxData_Slip_T5 t5;
    t5.box_percent = 40.0;
    ASSERT_TRUE(formtest::load(t5, formtest::recordOfAmounts({{"box_10", 500.0}}, 65700), 65700));
    EXPECT_EQ(t5.box_percent.value, 100.0);
    EXPECT_EQ(t5.box_10.value, 500.0);
}

TEST(SlipRecords, TheT5ReadsItsPercentageUnderTheFormerName)
{
    TaxData_Slip_T5 t5;
    ASSERT_TRUE(formtest::load(t5, formtest::recordOfAmounts({{"fld_percent", 60.0}})));
    EXPECT_EQ(t5.box_percent.value, 60.0);
}

TEST(SlipRecords, TheT5013ReadsItsTwelveBoxesUnderTheirFormerNames)
{
    const std::pair<const char*, const char*> renamed[] = {
        {"box_107", "box_23"},   {"box_128", "box_50"}, {"box_129", "box_51"},   {"box_130", "box_51_1"},
        {"box_131", "box_51_2"}, {"box_132", "box_52"}, {"box_133", "box_52_1"}, {"box_134", "box_52_2"},
        {"box_135", "box_55"},   {"box_137", "box_56"}, {"box_145", "box_57"},   {"box_151", "box_70"}};
    std::vector<std::pair<const char*, double>> stored;
    double v = 100.0;
    for (const auto& r : renamed)
        stored.emplace_back(r.second, v += 1.0);
    TaxData_Slip_T5013 slip;
    ASSERT_TRUE(formtest::load(slip, formtest::recordOfAmounts(stored)));
    v = 100.0;
    for (const auto& r : renamed)
        EXPECT_EQ(amountOf(slip, r.first), v += 1.0) << r.first;
}

// Box 15 of a record from 66007 or before is box 14 less boxes 17, 21 and 36 (6000 - 1000 = 5000);
// from 66008 on the stored box 15 stands.
TEST(SlipRecords, AnOldT4ERecordDerivesBox15)
{
    const std::vector<std::pair<const char*, double>> stored = {
        {"box_14", 6000.0}, {"box_17", 1000.0}, {"box_15", 123.0}};
    TaxData_Slip_T4E old;
    ASSERT_TRUE(formtest::load(old, formtest::recordOfAmounts(stored, 66007), 66007));
    EXPECT_EQ(old.box_15.value, 5000.0);
    TaxData_Slip_T4E newer;
    ASSERT_TRUE(formtest::load(newer, formtest::recordOfAmounts(stored, 66008), 66008));
    EXPECT_EQ(newer.box_15.value, 123.0);
    // Parts larger than the total give 0, never a negative box 15.
    TaxData_Slip_T4E over;
    ASSERT_TRUE(formtest::load(over, formtest::recordOfAmounts({{"box_14", 500.0}, {"box_36", 900.0}}, 66000), 66000));
    EXPECT_EQ(over.box_15.value, 0.0);
}

TEST(SlipRecords, TheRc62FlagWithoutAWidgetIsKept)
{
    TaxData_Slip_RC62 slip;
    slip.box_Is185 = 1;
    TaxData_Slip_RC62 read;
    ASSERT_TRUE(formtest::load(read, formtest::store(slip)));
    EXPECT_EQ(read.box_Is185.value, 1);
}
