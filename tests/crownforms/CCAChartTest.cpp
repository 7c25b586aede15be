// The capital cost allowance chart the statements share, worked row by row on the rental
// statement (whose rows carry the non-compliant part too): caps of the entered columns,
// immediate expensing, the rate table and its override, the half-year rule and its override,
// the claim override, negative balances and recapture, and the chart's totals.
#include "CCAChart.h"
#include "FormTestSupport.h"
#include "TaxData_T776New.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Statement = TaxData_T776New;
constexpr int kRow = 3;

CFloatField& col(Statement& st, const char* stem, int row = kRow)
{
    auto* f = dynamic_cast<CFloatField*>(st.findField(CString::asprintf("fld_a_%s_%d", stem, row)));
    EXPECT_NE(f, nullptr) << stem;
    return *f;
}

// The entered columns of a case by stem ("Add" is fld_a_Add_3); the override boxes by the
// stem of their names ("ws_rate" is fld_ws_rate_overwrite_3). What a case leaves out is 0.
using Entries = std::vector<std::pair<const char*, double>>;

void enter(Statement& st, const Entries& entries)
{
    for (const auto& [stem, value] : entries) {
        const std::string s(stem);
        if (s.rfind("ws_", 0) == 0)
            dynamic_cast<CBoolField&>(*st.findField(CString::asprintf("fld_%s_overwrite_%d", stem, kRow))) = value != 0;
        else
            col(st, stem) = value;
    }
}

struct Expected {
    double addDiep, immExp, aiip, ucc2, uccDiep, addAfter, uccAfter, dispReduce, halfYear, base, rate, claim,
        claimForYear, end, recapture;
};

struct RowCase {
    const char* what;
    Entries entered;
    Expected expected;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.what; }

class ChartRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ChartRow, AsWorkedByHand)
{
    const RowCase& c = GetParam();
    const Expected& e = c.expected;
    Statement st;
    st.fld_ownership = Statement::kSoleProprietor;
    enter(st, c.entered);
    // Something typed into the derived columns is overwritten.
    for (const char* derived : {"UCC2", "UCCDiep", "AddAfterImmExpDiep", "UCCAfterDiep", "DispReduceAIIP", "AdjHalfY",
                                "BaseAmt", "ClaimT776", "End"})
        col(st, derived) = 123456.0;

    st.Calculate01();
    EXPECT_DOUBLE_EQ(col(st, "AddDiep").value, e.addDiep);
    EXPECT_DOUBLE_EQ(col(st, "ImmExpDiep").value, e.immExp);
    EXPECT_DOUBLE_EQ(col(st, "AdditionAIIP").value, e.aiip);
    EXPECT_DOUBLE_EQ(col(st, "UCC2").value, e.ucc2);
    EXPECT_DOUBLE_EQ(col(st, "UCCDiep").value, e.uccDiep);
    EXPECT_DOUBLE_EQ(col(st, "AddAfterImmExpDiep").value, e.addAfter);
    EXPECT_DOUBLE_EQ(col(st, "UCCAfterDiep").value, e.uccAfter);
    EXPECT_DOUBLE_EQ(col(st, "DispReduceAIIP").value, e.dispReduce);
    EXPECT_DOUBLE_EQ(col(st, "AdjHalfY").value, e.halfYear);
    EXPECT_DOUBLE_EQ(col(st, "BaseAmt").value, e.base);
    EXPECT_DOUBLE_EQ(col(st, "Rate").value, e.rate);
    EXPECT_DOUBLE_EQ(col(st, "Claim").value, e.claim);
    EXPECT_DOUBLE_EQ(col(st, "ClaimT776").value, e.claimForYear);
    EXPECT_DOUBLE_EQ(col(st, "End").value, e.end);
    EXPECT_DOUBLE_EQ(st.recapturedCCA(), e.recapture);
    // The one row is the chart: its claim for the year is the total and, for a sole
    // proprietor without Chart B, line 9936; what it recaptures is line 9947.
    formtest::expectAmounts(st, {{"fld_a_cca", e.claimForYear}, {"fld_a_cca_forprint", e.claimForYear},
                                 {"fld_9936", e.claimForYear}, {"fld_9947", e.recapture}});
}

// Expected: addDiep, immExp, aiip as stored; ucc2, uccDiep, addAfter, uccAfter, dispReduce,
// halfYear, base, rate, claim, claimForYear, end, recapture.
const RowCase kRows[] = {
    // Nothing entered: every derived column 0; class 0 is not in the table, so the stored 7 stays.
    {"empty row", {{"Rate", 7}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0}},
    // Class 8: 10000 + 4000 - 1000 = 13000; col 13 = 1000 - 4000 + 0 < 0 -> 0; half-year
    // (4000 - 0 - 1000) x 0.5 = 1500; base 13000 - 1500 = 11500; 20 % = 2300; end 13000 - 2300 = 10700.
    {"class 8 with additions and dispositions", {{"1", 8}, {"UCC1", 10000}, {"Add", 4000}, {"Disp", 1000}},
     {0, 0, 0, 13000, 0, 4000, 13000, 0, 1500, 11500, 20, 2300, 2300, 10700, 0}},
    // Designated addition of 50000 expensed in full: col 10 = 50000 - 50000 = 0, col 12 = 0,
    // half-year (0 - 0 - 0) x 0.5 = 0, base 0; claim 0 x 20 % + 50000 = 50000; end 50000 - 50000 = 0.
    {"designated addition fully expensed", {{"1", 8}, {"Add", 50000}, {"AddDiep", 50000}, {"ImmExpDiep", 50000}},
     {50000, 50000, 0, 50000, 50000, 0, 0, 0, 0, 0, 20, 50000, 50000, 0, 0}},
    // DIEP 500 above the addition of 300 is stored as 300; expensing of 400 above col 8 (300)
    // as 300; col 10 = 0; col 12 = 300 - 300 = 0; claim 0 + 300; end 300 - 300 = 0.
    {"designated part above the addition", {{"1", 8}, {"Add", 300}, {"AddDiep", 500}, {"ImmExpDiep", 400}},
     {300, 300, 0, 300, 300, 0, 0, 0, 0, 0, 20, 300, 300, 0, 0}},
    // Designated dispositions above the dispositions are held to them: 900 -> 600 (see the
    // test below); col 8 = 1000 - 600 = 400; expensing 400; col 10 = 1000 - 400 = 600; col 7 =
    // 1000 - 600 = 400; col 12 = 0; col 13 = 600 - 600 = 0; half-year (600 - 0 - 600) x 0.5 = 0;
    // claim 0 + 400; end 0.
    {"designated dispositions above the dispositions",
     {{"1", 8}, {"Add", 1000}, {"AddDiep", 1000}, {"Disp", 600}, {"DispDiep", 900}, {"ImmExpDiep", 400}},
     {1000, 400, 0, 400, 400, 600, 0, 0, 0, 0, 20, 400, 400, 0, 0}},
    // Class 10 takes its table rate of 30 over the stored 5: 10000 x 30 % = 3000; end 7000.
    {"class 10 takes 30", {{"1", 10}, {"UCC1", 10000}, {"Rate", 5}},
     {0, 0, 0, 10000, 0, 0, 10000, 0, 0, 10000, 30, 3000, 3000, 7000, 0}},
    // Class 13 has no table rate: the entered 10 stays; 4000 x 10 % = 400; end 3600.
    {"class 13 keeps the entered rate", {{"1", 13}, {"UCC1", 4000}, {"Rate", 10}},
     {0, 0, 0, 4000, 0, 0, 4000, 0, 0, 4000, 10, 400, 400, 3600, 0}},
    // The rate box keeps 15 for class 10: 4000 x 15 % = 600; end 3400.
    {"rate override keeps the entered rate", {{"1", 10}, {"UCC1", 4000}, {"ws_rate", 1}, {"Rate", 15}},
     {0, 0, 0, 4000, 0, 0, 4000, 0, 0, 4000, 15, 600, 600, 3400, 0}},
    // Class 12 is exempt from the half-year rule: base 1000, 100 % = 1000; end 0.
    {"class 12 without the half-year box", {{"1", 12}, {"Add", 1000}},
     {0, 0, 0, 1000, 0, 1000, 1000, 0, 0, 1000, 100, 1000, 1000, 0, 0}},
    // An entered 150 becomes 100: 4000 x 100 % = 4000; end 0.
    {"rate of 150 becomes 100", {{"1", 8}, {"UCC1", 4000}, {"ws_rate", 1}, {"Rate", 150}},
     {0, 0, 0, 4000, 0, 0, 4000, 0, 0, 4000, 100, 4000, 4000, 0, 0}},
    // The box turns the rule on for class 12: (1000 - 0 - 0) x 0.5 = 500; base 500; claim 500; end 500.
    {"class 12 with the half-year box", {{"1", 12}, {"Add", 1000}, {"ws_bHalfY", 1}},
     {0, 0, 0, 1000, 0, 1000, 1000, 0, 500, 500, 100, 500, 500, 500, 0}},
    // AIIP: col 11 = 10000 of col 10; half-year (10000 - 10000 - 0) x 0.5 = 0; base 10000 + 5000
    // = 15000; 30 % = 4500; end 10000 - 4500 = 5500.
    {"accelerated investment incentive", {{"1", 10}, {"Add", 10000}, {"AdditionAIIP", 10000}, {"AdjAIIP", 5000}},
     {0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 15000, 30, 4500, 4500, 5500, 0}},
    // The box turns the rule off for class 8: base 1000; 20 % = 200; end 800.
    {"class 8 with the half-year box", {{"1", 8}, {"Add", 1000}, {"ws_bHalfY", 1}},
     {0, 0, 0, 1000, 0, 1000, 1000, 0, 0, 1000, 20, 200, 200, 800, 0}},
    // AIIP of 12000 above col 10 (10000) is stored as 10000; a negative col 14 becomes 0 (see
    // the test below): base 10000, 30 % = 3000; end 7000.
    {"AIIP above the remaining additions",
     {{"1", 10}, {"Add", 10000}, {"AdditionAIIP", 12000}, {"AdjAIIP", -300}},
     {0, 0, 10000, 10000, 0, 10000, 10000, 0, 0, 10000, 30, 3000, 3000, 7000, 0}},
    // 1000 - 11000 = -10000: nothing is claimed even with the claim box and 500 entered; col 13
    // = 11000 - 0 + 0; the 10000 is recaptured (line 9947 for a sole proprietor).
    {"negative balance", {{"1", 8}, {"UCC1", 1000}, {"Disp", 11000}, {"ws_claim", 1}, {"Claim", 500}},
     {0, 0, 0, -10000, 0, 0, 0, 11000, 0, 0, 20, 0, 0, 0, 10000}},
    // Claim box against a maximum of (12000 - 1000) x 20 % = 2200: 3000 is lowered to 2200 (end
    // 9800), 500 stays (end 11500), -100 becomes 0 (end 12000).
    {"claim above the maximum", {{"1", 8}, {"UCC1", 10000}, {"Add", 2000}, {"ws_claim", 1}, {"Claim", 3000}},
     {0, 0, 0, 12000, 0, 2000, 12000, 0, 1000, 11000, 20, 2200, 2200, 9800, 0}},
    {"claim below the maximum", {{"1", 8}, {"UCC1", 10000}, {"Add", 2000}, {"ws_claim", 1}, {"Claim", 500}},
     {0, 0, 0, 12000, 0, 2000, 12000, 0, 1000, 11000, 20, 500, 500, 11500, 0}},
    // Class 1 at 4 % (rate box): 100000 x 4 % = 4000; less 1000 non-compliant = 3000 for the
    // year; the non-compliant part stays in the balance: end 100000 - 3000 = 97000.
    {"non-compliant part of the claim",
     {{"1", 1}, {"UCC1", 100000}, {"ws_rate", 1}, {"Rate", 4}, {"NonCompliant", 1000}},
     {0, 0, 0, 100000, 0, 0, 100000, 0, 0, 100000, 4, 4000, 3000, 97000, 0}},
    {"negative claim", {{"1", 8}, {"UCC1", 10000}, {"Add", 2000}, {"ws_claim", 1}, {"Claim", -100}},
     {0, 0, 0, 12000, 0, 2000, 12000, 0, 1000, 11000, 20, 0, 0, 12000, 0}},
    // 10000 x 20 % = 2000 against 5000 non-compliant: nothing for the year, end = col 7.
    {"non-compliant part above the claim", {{"1", 8}, {"UCC1", 10000}, {"NonCompliant", 5000}},
     {0, 0, 0, 10000, 0, 0, 10000, 0, 0, 10000, 20, 2000, 0, 10000, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChartRow, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase>& i) { return std::to_string(i.index); });

TEST(ChartRowEntries, CapsAndFloorsAreStoredBack)
{
    Statement st;
    col(st, "1") = 8;
    col(st, "Add") = 1000;
    col(st, "Disp") = 600;
    col(st, "DispDiep") = 900;
    col(st, "AdjAIIP") = -300;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(col(st, "DispDiep").value, 600.0);
    EXPECT_DOUBLE_EQ(col(st, "AdjAIIP").value, 0.0);
    // A second calculation leaves every field as the first left it.
    std::vector<double> first;
    for (const CField* f : st.fields()) {
        if (auto* a = dynamic_cast<const CFloatField*>(f))
            first.push_back(a->value);
    }
    st.Calculate01();
    size_t i = 0;
    for (const CField* f : st.fields()) {
        if (auto* a = dynamic_cast<const CFloatField*>(f)) {
            EXPECT_DOUBLE_EQ(a->value, first[i++]) << f->name().toStdStringUTF8();
        }
    }
}

struct TotalsCase {
    const char* what;
    std::vector<std::pair<const char*, double>> entered;
    std::vector<std::pair<const char*, double>> expected;
    double recapture;
};

void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.what; }

class ChartTotals : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(ChartTotals, AsWorkedByHand)
{
    const TotalsCase& c = GetParam();
    Statement st;
    st.fld_ownership = Statement::kSoleProprietor;
    formtest::setAmounts(st, c.entered);
    st.Calculate01();
    formtest::expectAmounts(st, c.expected);
    EXPECT_DOUBLE_EQ(st.recapturedCCA(), c.recapture);
    // A second calculation starts the recapture from 0 again.
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.recapturedCCA(), c.recapture);
}

const TotalsCase kTotals[] = {
    // Class 10 at 30 % of 10000 = 3000 and class 8 at 20 % of 5000 = 1000: 3000 + 1000 - 600 = 3400.
    {"two rows less the personal part",
     {{"fld_a_1_1", 10}, {"fld_a_UCC1_1", 10000}, {"fld_a_1_18", 8}, {"fld_a_UCC1_18", 5000}, {"fld_cca_usehome", 600}},
     {{"fld_a_cca", 3400}, {"fld_a_cca_forprint", 3400}, {"fld_cca_usehome", 600}},
     0},
    // A personal part of 5000 above the 3000 claimed is lowered to it: nothing is left.
    {"personal part above the claims",
     {{"fld_a_1_1", 10}, {"fld_a_UCC1_1", 10000}, {"fld_cca_usehome", 5000}},
     {{"fld_a_cca", 0}, {"fld_cca_usehome", 3000}},
     0},
    // A negative personal part is held at 0: it would raise the total above the 3000 allowed.
    {"negative personal part",
     {{"fld_a_1_1", 10}, {"fld_a_UCC1_1", 10000}, {"fld_cca_usehome", -500}},
     {{"fld_a_cca", 3000}, {"fld_cca_usehome", 0}},
     0},
    // Row 2: 1000 - 4000 = -3000; row 9: 0 - 500 = -500; row 10 claims 30 % of 2000 = 600.
    {"recapture over the rows",
     {{"fld_a_1_2", 8}, {"fld_a_UCC1_2", 1000}, {"fld_a_Disp_2", 4000}, {"fld_a_1_9", 10}, {"fld_a_Disp_9", 500},
      {"fld_a_1_10", 10}, {"fld_a_UCC1_10", 2000}},
     {{"fld_a_cca", 600}, {"fld_9947", 3500}},
     3500},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChartTotals, ::testing::ValuesIn(kTotals),
                         [](const ::testing::TestParamInfo<TotalsCase>& i) { return std::to_string(i.index); });

TEST(ChartView, ARowWithoutTheRentalColumnsTotalsItsClaim)
{
    CCAChartRowStart start;
    Statement::ChartRowRest rest;
    start.classNumber = 10;
    start.uccStart = 1000;
    CFloatField personal(0.0, 0), total(0.0, 0), print(0.0, 0);
    // The chart as the other statements hold it: no non-compliant columns.
    CCAChartRow row = Statement::chartRowOf(start, rest);
    row.nonCompliant = nullptr;
    row.claimForYear = nullptr;
    rest.nonCompliant = 200;  // not part of this chart
    EXPECT_DOUBLE_EQ(CalculateCCAChart(&row, 1, {&personal, &total, &print}), 0.0);
    // 1000 x 30 % = 300; end 700
    EXPECT_DOUBLE_EQ(rest.claim.value, 300.0);
    EXPECT_DOUBLE_EQ(rest.uccEnd.value, 700.0);
    EXPECT_DOUBLE_EQ(total.value, 300.0);
    EXPECT_DOUBLE_EQ(print.value, 300.0);
}

} // namespace
