// The line worksheets of the return form.
#include "LineWorksheetTable.h"
#include "T1TestSupport.h"
#include "TaxData_T1New.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

const wstable::ClassRow& rowOf(const std::string& className)
{
    for (const wstable::ClassRow& r : wstable::classes())
        if (className == r.className)
            return r;
    ADD_FAILURE() << "no worksheet class " << className;
    return wstable::classes().front();
}

CFloatField& amount(CWSBaseData& w, const char* name)
{
    CField* f = w.findField(name);
    EXPECT_NE(f, nullptr) << name;
    EXPECT_TRUE(f && f->kind() == CField::Float) << name;
    return *static_cast<CFloatField*>(f);
}

using Values = std::vector<std::pair<const char*, double>>;

} // namespace

// ---------------------------------------------------------------------------------------
// Construction

TEST(LineWorksheets, TwentySevenClasses)
{
    EXPECT_EQ(wstable::classes().size(), 27u);
}

TEST(LineWorksheets, FieldsInTableOrderWithTheirCodeArguments)
{
    for (const wstable::ClassRow& row : wstable::classes()) {
        SCOPED_TRACE(row.className);
        auto w = row.make();
        EXPECT_EQ(t1test::worksheetClassName(w.get()), std::string(row.className));
        EXPECT_TRUE(w->getName().IsEmpty());  // the owner names it
        ASSERT_EQ(w->fields().size(), row.fields.size());
        for (size_t i = 0; i < row.fields.size(); ++i) {
            const wstable::FieldRow& fr = row.fields[i];
            const CField* f = w->fields()[i];
            SCOPED_TRACE(fr.name);
            EXPECT_STREQ(f->name().c_str(), fr.name);
            EXPECT_EQ(f->lineId(), fr.lineId);
            EXPECT_EQ(f->attribute(), FIELD_ATTR_NONE);
            EXPECT_EQ(f->firstVersion(), formkit::kFirstFileVersion);
            EXPECT_EQ(f->filingFormat(), 0);
            switch (fr.code) {
            case wstable::Code::A:  // (true, 0, 0, true, 0, 0, 65536)
                ASSERT_EQ(f->kind(), CField::Float);
                EXPECT_TRUE(f->isEntry());
                EXPECT_TRUE(f->isCalculated());
                EXPECT_EQ(static_cast<const CFloatField*>(f)->value, 0.0);
                break;
            case wstable::Code::A0:  // (false, 0, line, true, 0, 0, 65536)
                ASSERT_EQ(f->kind(), CField::Float);
                EXPECT_FALSE(f->isEntry());
                EXPECT_TRUE(f->isCalculated());
                EXPECT_EQ(static_cast<const CFloatField*>(f)->value, 0.0);
                break;
            case wstable::Code::E:  // (0.0, line)
                ASSERT_EQ(f->kind(), CField::Float);
                EXPECT_TRUE(f->isEntry());
                EXPECT_FALSE(f->isCalculated());
                EXPECT_EQ(static_cast<const CFloatField*>(f)->value, 0.0);
                break;
            case wstable::Code::C:  // (0, 0)
                ASSERT_EQ(f->kind(), CField::Bool);
                EXPECT_FALSE(static_cast<const CBoolField*>(f)->isChecked());
                break;
            case wstable::Code::T:  // (0, "", 80, 65536)
                ASSERT_EQ(f->kind(), CField::String);
                EXPECT_EQ(static_cast<const CStringField*>(f)->maxLength(), 80);
                EXPECT_TRUE(static_cast<const CStringField*>(f)->IsEmpty());
                break;
            case wstable::Code::N:  // (5330, -1, 0, 0, 65536)
                ASSERT_EQ(f->kind(), CField::Int);
                EXPECT_EQ(static_cast<const CIntField*>(f)->value, -1);
                break;
            }
        }
    }
}

TEST(LineWorksheets, ReturnFormRegistersThemUnderTheirNames)
{
    TaxData_T1New t1;
    for (const wstable::ClassRow& row : wstable::classes()) {
        CWSBaseData* w = t1.findWorksheet(row.registeredName);
        ASSERT_NE(w, nullptr) << row.registeredName;
        EXPECT_EQ(t1test::worksheetClassName(w), std::string(row.className));
    }
}

// ---------------------------------------------------------------------------------------
// Sums: distinct powers of two show which entries a total takes.

namespace {
struct SumCase {
    const char* className;
    Values inputs;
    Values expected;
};
} // namespace

TEST(LineWorksheets, Totals)
{
    const SumCase cases[] = {
        {"DataWST1F10400",
         {{"fld_ws_104_fromslip_wagelossrep", 1}, {"fld_ws_104_fromslip_other", 2}, {"fld_ws_104_box30_t4", 4},
          {"fld_ws_104_other", 8}, {"fld_ws_9916", 16}},
         {{"fld_ws_104_total", 15}}},
        {"DataWST1F11500",
         {{"fld_115_box16_t4a", 1}, {"fld_ws_9907", 2}, {"fld_ws_115_fromOtherSlip", 4}, {"fld_ws_ussec", 8},
          {"fld_ws_115_IRA", 16}, {"fld_ws_115_T2205", 32}, {"fld_ws_otherpension", 64}},
         {{"fld_ws_115_total", 127}}},
        {"DataWST1F11700", {{"fld_UCCB_FromRC62", 1}, {"fld_UCCB_Other", 2}}, {{"fld_ws_11700", 3}}},
        {"DataWST1F12200",
         {{"fld_partnership_1", 1}, {"fld_partnership_2", 2}, {"fld_partnership_3", 4}, {"fld_partnership_4", 8},
          {"fld_122_6784", 16}, {"fld_122_6765", 32}, {"fld_122_5354", 64}},
         {{"fld_ws_12200", 15}}},
        // 5344_from129 (4) and fromslip (8) are not added.
        {"DataWST1F12900",
         {{"fld_ws_9908", 1}, {"fld_ws_129_otherslip", 2}, {"fld_ws_5344_from129", 4}, {"fld_ws_129_fromslip", 8},
          {"fld_ws_5508", 16}, {"fld_ws_5511", 32}, {"fld_ws_129_fromT2205", 64}, {"fld_ws_129_other", 128}},
         {{"fld_ws_12900", 243}}},
        {"DataWST1F12900", {{"fld_ws_9908", 100}, {"fld_ws_129_other", -300}}, {{"fld_ws_12900", 0}}},
        // The CRB, CRSB, CRCB amounts and the 6810/6811 entries are not added.
        {"DataWST1F13000",
         {{"fld_ws_fromslip_130", 1}, {"fld_ws_fromslip_130_crb", 2}, {"fld_ws_fromslip_130_crsb", 4},
          {"fld_ws_fromslip_130_crcb", 8}, {"fld_ws_130_T2205", 16}, {"fld_ws_other_130", 32},
          {"fld_ws_other_130_6810", 64}, {"fld_ws_other_130_6811", 128}},
         {{"fld_ws_130_total", 49}}},
        {"DataWST1F14400", {{"fld_ws_144_slip", 1}, {"fld_ws_144_other", 2}}, {{"fld_ws_144_total", 3}}},
        {"DataWST1F14500", {{"fld_ws_145_slip", 1}, {"fld_ws_145_other", 2}}, {{"fld_ws_145_total", 3}}},
        {"DataWST1F20700",
         {{"fld_ws_207_fromslip", 1}, {"fld_ws_207_other", 2}, {"fld_ws_207_RC267", 4}, {"fld_ws_207_RC268", 8},
          {"fld_ws_207_RC269", 16}},
         {{"fld_ws_207", 31}}},
        {"DataWST1F21200", {{"fld_ws_212fromT4", 1}, {"fld_ws_212fromother", 2}}, {{"fld_ws_212", 3}}},
        {"DataWST1F21300", {{"fld_ws_213_rc62", 1}, {"fld_ws_213_other", 2}}, {{"fld_ws_213", 3}}},
        // No clamp on line 21300.
        {"DataWST1F21300", {{"fld_ws_213_rc62", 1}, {"fld_ws_213_other", -5}}, {{"fld_ws_213", -4}}},
        // 6765, 6808, 6782, 6784, 6786 are not added.
        {"DataWST1F23200",
         {{"fld_ws_232_5351", 1}, {"fld_ws_232_5351_other", 2}, {"fld_ws_232_5479", 4}, {"fld_ws_232_5479_other", 8},
          {"fld_ws_232_6836", 16}, {"fld_ws_232_unusedForeignNonBusiTax", 32}, {"fld_ws_232_5359", 64},
          {"fld_ws_232_5337", 128}, {"fld_ws_232_otherslips_forms", 256}, {"fld_ws232_RDSP_repayment", 512},
          {"fld_ws_232_other", 1024}, {"fld_ws_232_6765", 2048}, {"fld_ws_232_6808", 4096},
          {"fld_ws_232_6782", 8192}, {"fld_ws_232_6784", 16384}, {"fld_ws_232_6786", 32768}},
         {{"fld_ws_232_5351_total", 3}, {"fld_ws_232_5479_total", 12}, {"fld_ws_23200", 2047}}},
        {"DataWST1F24900",
         {{"fld_ws_249_from_slip", 1}, {"fld_ws_249_from_T1212", 2}, {"fld_ws_249_from5570", 4},
          {"fld_ws_249_other", 8}},
         {{"fld_ws_249_total", 15}}},
        {"DataWST1F25100",
         {{"fld_ws_5353", 1}, {"fld_ws_6810_from251", 2}, {"fld_ws_6792", 4}, {"fld_251_fromslip", 8},
          {"fld_251_other", 16}},
         {{"fld_ws_251", 31}}},
        {"DataWST1F25100", {{"fld_ws_5353", 1}, {"fld_ws_6792", -100}, {"fld_251_other", 16}}, {{"fld_ws_251", 0}}},
        // 5285, 5344, 5507 are not added.
        {"DataWST1F25600",
         {{"fld_ws256_from_slipT4Ebox21", 1}, {"fld_ws256_15percentUSSecurity", 2}, {"fld_ws256_foreignpension", 4},
          {"fld_ws256_foreigninc_undertreaty", 8}, {"fld_ws256_other", 16}, {"fld_5285_ws256", 32},
          {"fld_5344_ws256", 64}, {"fld_5507_ws256", 128}},
         {{"fld_ws256_total", 31}}},
        {"DataWST1F31400",
         {{"fld_ws314_1", 5000}, {"fld_ws314_2", 100}, {"fld_ws314_3", 200}, {"fld_ws314_4", 300}, {"fld_ws314_7", 50}},
         {{"fld_ws314_5", 600}, {"fld_ws314_6", 4400}, {"fld_ws314_A", 4450}}},
        {"DataWST1F31400", {{"fld_ws314_1", 100}, {"fld_ws314_2", 200}, {"fld_ws314_7", 7}},
         {{"fld_ws314_5", 200}, {"fld_ws314_6", 0}, {"fld_ws314_A", 7}}},
        {"DataWST1F41300", {{"fld_413_fromT5006", 1}, {"fld_413_other", 2}}, {{"fld_total", 3}}},
        {"DataWST1F41300", {{"fld_413_fromT5006", 1}, {"fld_413_other", -10}}, {{"fld_total", 0}}},
        // 5350 is not added.
        {"DataWST1F43700",
         {{"fld_ws437_otherthan_quebec", 1}, {"fld_ws_5349", 2}, {"fld_ws_5350", 4}, {"fld_ws437_T1032", 8},
          {"fld_ws437_other", 16}},
         {{"fld_ws437", 27}}},
        // Line 26000 of the spouse held between 0 and line 23600.
        {"DataWST1SpouseInc", {{"fld_SpouseIncomeLine236", 100}, {"fld_SpouseIncomeLine260", 150}},
         {{"fld_SpouseIncomeLine260", 100}}},
        {"DataWST1SpouseInc", {{"fld_SpouseIncomeLine236", 100}, {"fld_SpouseIncomeLine260", 50}, {"fld_5230", 9}},
         {{"fld_SpouseIncomeLine260", 50}, {"fld_5230", 9}}},
        {"DataWST1SpouseInc", {{"fld_SpouseIncomeLine236", -20}, {"fld_SpouseIncomeLine260", 10}},
         {{"fld_SpouseIncomeLine260", 0}, {"fld_SpouseIncomeLine236", -20}}},
        // Entries only.
        {"DataWST1F15000", {{"fld_5292", -3}, {"fld_5293", 4}}, {{"fld_5292", -3}, {"fld_5293", 4}}},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.className);
        auto w = rowOf(c.className).make();
        for (const auto& in : c.inputs)
            amount(*w, in.first) = in.second;
        EXPECT_EQ(w->Calculate(), 0);
        for (const auto& out : c.expected)
            EXPECT_DOUBLE_EQ(amount(*w, out.first).value, out.second) << out.first;
    }
}

TEST(LineWorksheets, NegativeEntriesAreRewrittenToZeroByCalculate)
{
    const std::pair<const char*, const char*> clamped[] = {
        {"DataWST1F10400", "fld_ws_104_other"},
        {"DataWST1F11500", "fld_ws_ussec"},
        {"DataWST1F13000", "fld_ws_other_130"},
        {"DataWST1F13000", "fld_ws_other_130_6810"},
        {"DataWST1F13000", "fld_ws_other_130_6811"},
        {"DataWST1F14400", "fld_ws_144_other"},
        {"DataWST1F14500", "fld_ws_145_other"},
        {"DataWST1F21200", "fld_ws_212fromother"},
        {"DataWST1F23200", "fld_ws_232_5351"},
        {"DataWST1F23200", "fld_ws_232_5351_other"},
        {"DataWST1F23200", "fld_ws_232_5479"},
        {"DataWST1F23200", "fld_ws_232_5479_other"},
        {"DataWST1F23200", "fld_ws_232_other"},
        {"DataWST1F23200", "fld_ws_232_5359"},
        {"DataWST1F23200", "fld_ws_232_6765"},
        {"DataWST1F23200", "fld_ws_232_5337"},
        {"DataWST1F23200", "fld_ws_232_6808"},
        {"DataWST1F23200", "fld_ws_232_6836"},
        {"DataWST1F23200", "fld_ws_232_6782"},
        {"DataWST1F23200", "fld_ws_232_6784"},
        {"DataWST1F23200", "fld_ws_232_6786"},
        {"DataWST1F24900", "fld_ws_249_other"},
        {"DataWST1F25100", "fld_ws_5353"},
        {"DataWST1F25100", "fld_ws_6810_from251"},
        {"DataWST1F25600", "fld_ws256_other"},
        {"DataWST1F25600", "fld_ws256_foreignpension"},
        {"DataWST1F31400", "fld_ws314_2"},
        {"DataWST1F45200", "fld_ws452_1"},
        {"DataWST1F45200", "fld_ws452_2"},
        {"DataWST1Logging", "fld_loggingincome"},
        {"DataWST1Logging", "fld_loggingtax"},
    };
    for (const auto& c : clamped) {
        SCOPED_TRACE(std::string(c.first) + "." + c.second);
        auto w = rowOf(c.first).make();
        amount(*w, c.second) = -123.0;
        w->Calculate();
        EXPECT_EQ(amount(*w, c.second).value, 0.0);
    }
    // Entries the worksheets do not clamp keep a negative value.
    auto w = rowOf("DataWST1F11700").make();
    amount(*w, "fld_UCCB_Other") = -5.0;
    w->Calculate();
    EXPECT_EQ(amount(*w, "fld_UCCB_Other").value, -5.0);
    EXPECT_EQ(amount(*w, "fld_ws_11700").value, -5.0);
}

TEST(LineWorksheets, ClampedEntryStaysZeroThroughSaveAndLoad)
{
    TaxData_T1New t1;
    t1.fld_ws_10400.fld_ws_104_other = -250.0;
    t1.fld_ws_10400.fld_ws_104_box30_t4 = 100.0;
    t1.fld_ws_23200.fld_ws_232_other = -40.0;
    t1.fld_ws_10400.Calculate();
    t1.fld_ws_23200.Calculate();
    EXPECT_EQ(t1.fld_ws_10400.fld_ws_104_other.value, 0.0);
    EXPECT_EQ(t1.fld_ws_10400.fld_ws_104_total.value, 100.0);

    TaxData_T1New loaded;
    ASSERT_TRUE(t1test::load(loaded, t1test::store(t1)));
    EXPECT_EQ(loaded.fld_ws_10400.fld_ws_104_other.value, 0.0);
    EXPECT_EQ(loaded.fld_ws_23200.fld_ws_232_other.value, 0.0);
    EXPECT_EQ(loaded.fld_ws_10400.fld_ws_104_total.value, 100.0);
    loaded.fld_ws_10400.Calculate();
    EXPECT_EQ(loaded.fld_ws_10400.fld_ws_104_other.value, 0.0);
}

// ---------------------------------------------------------------------------------------
// Edge cases

TEST(LineWorksheets, Line20700OtherEntryNeverTakesTheSlipAmountBelowZero)
{
    struct Case {
        double slip, other, rc267, rc268, rc269;
        double otherAfter, total;
    };
    const Case cases[] = {
        // -500 > -800: the entry becomes -500; the total is the RC amounts.
        {500, -800, 10, 20, 30, -500, 60},
        {500, -800, 0, 0, 0, -500, 0},
        // -500 > -300 is false: kept.
        {500, -300, 0, 0, 0, -300, 200},
        // Exactly offsetting stays.
        {500, -500, 1, 0, 0, -500, 1},
        // A negative slip amount: -(-100) = 100 > 0 → the entry becomes 100, total 0 + RC.
        {-100, 0, 0, 0, 0, 100, 0},
        // Negative RC amounts can bring the total below 0: clamped.
        {0, 0, -50, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DataWST1F20700 w;
        w.fld_ws_207_fromslip = c.slip;
        w.fld_ws_207_other = c.other;
        w.fld_ws_207_RC267 = c.rc267;
        w.fld_ws_207_RC268 = c.rc268;
        w.fld_ws_207_RC269 = c.rc269;
        EXPECT_EQ(w.Calculate(), 0);
        EXPECT_DOUBLE_EQ(w.fld_ws_207_other.value, c.otherAfter) << c.slip << " " << c.other;
        EXPECT_DOUBLE_EQ(w.fld_ws_207.value, c.total) << c.slip << " " << c.other;
    }
}

TEST(LineWorksheets, Line21700)
{
    struct Case {
        double l21698, l21699, red1, red2, rate;
        double totalLoss, e, g, result;
    };
    const Case cases[] = {
        // Total loss 1000, reductions 100 and 0, rate 50: (1000 - 100 - 0) × 50 / 100 = 450.
        {0, 1000, 100, 0, 50, 1000, 900, 900, 450},
        {400, 600, 100, 0, 50, 1000, 900, 900, 450},
        {0, 1000, 100, 0, 0, 1000, 900, 900, 0},
        {0, 1000, 100, 200, 100, 1000, 900, 700, 700},
        // Reductions larger than the loss: G held at 0.
        {0, 1000, 800, 500, 50, 1000, 200, 0, 0},
        // A negative total loss is held at 0.
        {0, -300, 0, 0, 50, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DataWST1F21700 w;
        w.fld_21698 = c.l21698;
        w.fld_21699 = c.l21699;
        w.fld_ws_217_reduction1 = c.red1;
        w.fld_ws_217_reduction2 = c.red2;
        w.fld_ws_217_IR = c.rate;
        EXPECT_EQ(w.Calculate(), 0);
        EXPECT_DOUBLE_EQ(w.fld_ws217_TotalLoss.value, c.totalLoss);
        EXPECT_DOUBLE_EQ(w.fld_ws_217_E.value, c.e);
        EXPECT_DOUBLE_EQ(w.fld_ws_217_G.value, c.g);
        EXPECT_DOUBLE_EQ(w.fld_21700.value, c.result);
    }
}

TEST(LineWorksheets, Line13000CovidBenefitAmountsAreNotAdded)
{
    DataWST1F13000 w;
    w.fld_ws_fromslip_130 = 100.0;
    w.Calculate();
    EXPECT_DOUBLE_EQ(w.fld_ws_130_total.value, 100.0);
    w.fld_ws_fromslip_130_crb = 2000.0;
    w.fld_ws_fromslip_130_crsb = 500.0;
    w.fld_ws_fromslip_130_crcb = 300.0;
    w.Calculate();
    EXPECT_DOUBLE_EQ(w.fld_ws_130_total.value, 100.0);
}

// ---------------------------------------------------------------------------------------
// Computed worksheets

TEST(LineWorksheets, Line25200Limit)
{
    struct Case {
        double limit, claim, other, nonCapital;
        double claimAfter, total;
    };
    const Case cases[] = {
        {0.0, 1500, 20, 300, 1500, 1820},      // limit 0: unchanged
        {0.005, 1500, 20, 300, 1500, 1820},    // below 0.009: unchanged
        {0.009, 1500, 0, 0, 0.009, 0.009},     // 0.009 counts
        {1000.0, 1500, 20, 300, 1000, 1320},   // lowered to the limit
        {1000.0, 800, 20, 300, 800, 1120},     // below the limit: unchanged
        {1000.0, -50, -20, -300, 0, 0},        // all held at 0
    };
    for (const Case& c : cases) {
        DataWST1F25200 w;
        w.fld_ws_5496 = c.claim;
        w.fld_ws_252_other = c.other;
        w.fld_ws_5492 = c.nonCapital;
        EXPECT_EQ(w.CalcResult(c.limit), 0);
        EXPECT_DOUBLE_EQ(w.fld_ws_5496.value, c.claimAfter) << c.limit;
        EXPECT_DOUBLE_EQ(w.fld_ws_25200.value, c.total) << c.limit;
        EXPECT_GE(w.fld_ws_252_other.value, 0.0);
        EXPECT_GE(w.fld_ws_5492.value, 0.0);
    }
    // The base Calculate does nothing.
    DataWST1F25200 w;
    w.fld_ws_5496 = 10.0;
    EXPECT_EQ(w.Calculate(), 0);
    EXPECT_EQ(w.fld_ws_25200.value, 0.0);
}

TEST(LineWorksheets, Line31600DisabilityAmount)
{
    struct Case {
        bool claim;
        bool supplement;
        double careCosts;
        int numerator, denominator;
        double result;
        double line4, line5;  // -1: not computed (stays 0)
    };
    const Case cases[] = {
        {false, false, 0, 365, 365, 0.0, -1, -1},
        {false, true, 0, 365, 365, 0.0, -1, -1},
        {true, false, 0, 365, 365, 10138.0, -1, -1},
        // 10138 × 182 ÷ 365
        {true, false, 0, 182, 365, 10138.0 * 182 / 365, -1, -1},
        // With the supplement and no care costs: 10138 + 5914 = 16052, exactly the cap.
        {true, true, 0, 365, 365, 16052.0, 0, 5914},
        // Care costs at the threshold: still the full supplement.
        {true, true, 3464, 365, 365, 16052.0, 0, 5914},
        // Care costs 5000: supplement 5914 − 1536 = 4378 → 14516.
        {true, true, 5000, 365, 365, 14516.0, 1536, 4378},
        // Care costs 3464 + 5914 = 9378: supplement 0 → 10138.
        {true, true, 9378, 365, 365, 10138.0, 5914, 0},
        // Care costs above that: the supplement line is set to 0 → 10138.
        {true, true, 20000, 365, 365, 10138.0, 16536, 0},
        // Proration with the supplement: 16052 × 100 ÷ 365.
        {true, true, 0, 100, 365, 16052.0 * 100 / 365, 0, 5914},
        // Negative care costs are held at 0.
        {true, true, -500, 365, 365, 16052.0, 0, 5914},
    };
    for (const Case& c : cases) {
        DataWST1F31600 w;
        w.fld_ws316_claim = c.claim;
        w.fld_ws316_2 = c.careCosts;
        double r = w.CalcResult(c.supplement, c.numerator, c.denominator);
        SCOPED_TRACE(::testing::Message() << c.claim << c.supplement << " care " << c.careCosts << " "
                                          << c.numerator << "/" << c.denominator);
        EXPECT_NEAR(r, c.result, 1e-9);
        EXPECT_EQ(w.fld_ws316_1.value, 5914.0);
        EXPECT_EQ(w.fld_ws316_3.value, 3464.0);
        EXPECT_GE(w.fld_ws316_2.value, 0.0);
        EXPECT_DOUBLE_EQ(w.fld_ws316_4.value, c.line4 < 0 ? 0.0 : c.line4);
        EXPECT_DOUBLE_EQ(w.fld_ws316_5.value, c.line5 < 0 ? 0.0 : c.line5);
    }
    // A denominator of 0 (never passed by the return form) gives 0, not a non-finite amount.
    DataWST1F31600 w;
    w.fld_ws316_claim = true;
    EXPECT_EQ(w.CalcResult(false, 365, 0), 0.0);
}

TEST(LineWorksheets, Line32400Scaling)
{
    DataWST1F32400 w;
    w.fld_324 = 1000.0;
    EXPECT_DOUBLE_EQ(w.CalcResult(0.5), 500.0);
    EXPECT_DOUBLE_EQ(w.fld_claim.value, 500.0);
    EXPECT_DOUBLE_EQ(w.CalcResult(200.0 / 365.0), 1000.0 * (200.0 / 365.0));
    EXPECT_EQ(w.Calculate(), 0);
    EXPECT_DOUBLE_EQ(w.fld_claim.value, 1000.0 * (200.0 / 365.0));
}

TEST(LineWorksheets, Line45200MedicalExpenseSupplement)
{
    struct Case {
        double net1, net2;
        double uccb, rdspIncome, uccbRepay, rdspRepay;
        double medical, disability;
        double adjusted, above, line19, supplement;
    };
    const Case cases[] = {
        // Family income exactly 33294: no reduction; 25% of 4000 = 1000.
        {20000, 13294, 0, 0, 0, 0, 4000, 0, 33294, 0, 1000, 1000},
        // Below the threshold, 25% above the maximum: 1504.
        {20000, 0, 0, 0, 0, 0, 10000, 2000, 20000, 0, 1504, 1504},
        // Each 100 above 33294 takes 5 off.
        {33394, 0, 0, 0, 0, 0, 4000, 0, 33394, 100, 1000, 995},
        {33494, 0, 0, 0, 0, 0, 4000, 0, 33494, 200, 1000, 990},
        {33294, 1000, 0, 0, 0, 0, 4000, 0, 34294, 1000, 1000, 950},
        // UCCB and RDSP income come off, their repayments go back on:
        // 40000 − (5000 + 2000) + (100 + 200) = 33300 → 6 above → 0.3 off.
        {40000, 0, 5000, 2000, 100, 200, 4000, 0, 33300, 6, 1000, 999.7},
        // A large income takes it all: held at 0.
        {100000, 0, 0, 0, 0, 0, 4000, 0, 100000, 66706, 1000, 0},
        // Negative net incomes are held at 0.
        {-5000, -100, 0, 0, 0, 0, 400, 0, 0, 0, 100, 100},
    };
    for (const Case& c : cases) {
        DataWST1F45200 w;
        w.fld_ws452_1 = c.net1;
        w.fld_ws452_2 = c.net2;
        w.fld_ws452_UCCB_total = c.uccb;
        w.fld_ws452_RDSP_income = c.rdspIncome;
        w.fld_UCCBRepayment = c.uccbRepay;
        w.fld_RDSPRepayment = c.rdspRepay;
        w.fld_F33200 = c.medical;
        w.fld_F21500 = c.disability;
        EXPECT_EQ(w.Calculate(), 0);
        SCOPED_TRACE(::testing::Message() << c.net1 << " + " << c.net2);
        EXPECT_GE(w.fld_ws452_1.value, 0.0);
        EXPECT_GE(w.fld_ws452_2.value, 0.0);
        EXPECT_NEAR(w.fld_ws452_3.value, std::max(0.0, c.net1) + std::max(0.0, c.net2), 1e-9);
        EXPECT_NEAR(w.fld_ws452_adjusted_family_income.value, c.adjusted, 1e-9);
        EXPECT_NEAR(w.fld_ws452_5.value, c.above, 1e-9);
        EXPECT_NEAR(w.fld_ws452_Line20A.value, c.above, 1e-9);
        EXPECT_NEAR(w.fld_ws452_7.value, c.above * 0.05, 1e-9);
        EXPECT_NEAR(w.fld_ws452_Line16.value, c.medical + c.disability, 1e-9);
        EXPECT_NEAR(w.fld_ws452_6.value, (c.medical + c.disability) * 0.25, 1e-9);
        EXPECT_NEAR(w.fld_ws452_Line19.value, c.line19, 1e-9);
        EXPECT_NEAR(w.fld_F45200.value, c.supplement, 1e-9);
    }
}

TEST(LineWorksheets, LoggingCredit)
{
    struct Case {
        double income, tax;
        double taxAfter, credit;
    };
    const Case cases[] = {
        // min(30000 × 0.066667, 25000 × 0.666667) = min(2000.01, 16666.675)
        {30000, 25000, 25000, 2000.01},
        // min(1000 × 0.066667, 900 × 0.666667) = min(66.667, 600.0003)
        {1000, 900, 900, 66.667},
        // Tax above income is first lowered to the income: min(66.667, 666.667).
        {1000, 5000, 1000, 66.667},
        // Small tax: min(6666.7, 10 × 0.666667).
        {100000, 10, 10, 6.66667},
        {-100, 50, 0, 0},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DataWST1Logging w;
        w.fld_loggingincome = c.income;
        w.fld_loggingtax = c.tax;
        EXPECT_EQ(w.Calculate(), 0);
        EXPECT_NEAR(w.fld_loggingtax.value, c.taxAfter, 1e-9) << c.income << "/" << c.tax;
        EXPECT_NEAR(w.getCredit(), c.credit, 1e-9) << c.income << "/" << c.tax;
    }
}

TEST(LineWorksheets, EmailConsent)
{
    DataWSTpEmail w;
    // Without consent: the addresses are emptied and nothing needs confirming.
    w.fld_TPEmail1 = "one@example.ca";
    w.fld_TPEmail2 = "two@example.ca";
    EXPECT_TRUE(w.IsEmailConfirmed());
    EXPECT_EQ(w.Calculate(), 0);
    EXPECT_TRUE(w.fld_TPEmail1.IsEmpty());
    EXPECT_TRUE(w.fld_TPEmail2.IsEmpty());
    EXPECT_TRUE(w.IsEmailConfirmed());

    // With consent: letter case does not matter, anything else does; Calculate keeps them.
    w.fld_bAgreeTPEmail = true;
    w.fld_TPEmail1 = "Ann.Smith@Example.CA";
    w.fld_TPEmail2 = "ann.smith@example.ca";
    EXPECT_TRUE(w.IsEmailConfirmed());
    w.Calculate();
    EXPECT_EQ(w.fld_TPEmail1.value, "Ann.Smith@Example.CA");
    EXPECT_EQ(w.fld_TPEmail2.value, "ann.smith@example.ca");
    w.fld_TPEmail2 = "ann.smith@example.com";
    EXPECT_FALSE(w.IsEmailConfirmed());
    w.fld_TPEmail2 = "ann.smith@example.ca ";
    EXPECT_FALSE(w.IsEmailConfirmed());
    w.fld_TPEmail1 = "";
    w.fld_TPEmail2 = "";
    EXPECT_TRUE(w.IsEmailConfirmed());
}

TEST(LineWorksheets, CopyAndYearRollGoThroughTheBase)
{
    DataWST1F21700 a;
    a.fld_21699 = 1000.0;
    a.fld_ws_217_IR = 50.0;
    a.Calculate();
    DataWST1F21700 b;
    b.copyFrom(a);
    EXPECT_TRUE(b.sameValues(a));
    EXPECT_DOUBLE_EQ(b.fld_21700.value, 500.0);
    b.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(b.fld_21700.value, 0.0);
    a.ChangeToNewYearData(true);
    EXPECT_DOUBLE_EQ(a.fld_21700.value, 500.0);

    // The logging credit is not a field: not copied.
    DataWST1Logging l;
    l.fld_loggingincome = 30000.0;
    l.fld_loggingtax = 25000.0;
    l.Calculate();
    DataWST1Logging m;
    m.copyFrom(l);
    EXPECT_EQ(m.getCredit(), 0.0);
    EXPECT_EQ(m.fields().size(), 2u);
}
