// Federal minimum tax (T691) through its three stages, and the provincial minimum tax record.
// Every figure is worked by hand in the comments from the form's lines and constants.
#include "CTaxData_T1219.h"
#include "FormTestSupport.h"
#include "TaxData_T691New.h"
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kTol = 1e-6;

using formtest::filedRecords;

// Taxable income 250,000, rental loss from capital cost allowance 7,882 (10,000 - 2,118),
// non-taxable capital gains 30,000 and a capital gains deduction of 25,000:
//   line 12  = 250,000 + 7,882                      = 257,882
//   line 23  = 30,000 (no foreclosures, no line 12700)
//   line 44  = line 82 = 257,882 + 30,000           = 287,882
//   line 87  = 0.4 x 25,000                         =  10,000
//   line 93  = 287,882 - 10,000                     = 277,882 (adjusted taxable income)
//   line 95  = 277,882 - 177,882                    = 100,000
//   line 97  = 0.205 x 100,000                      =  20,500
//   line 98  = 0.5 x 16,129 (line 33800)            =   8,064.50
//   line 103 = 20,500 - 8,064.50                    =  12,435.50 (minimum amount)
// Regular tax: line 40400 9,000 less credits 2,419.35 + 1,500 gives 5,080.65 before carryover.
void fillMinimumTaxCase(TaxData_T691New& t)
{
    t.fld_1 = 250000.0;
    t.fld_5 = 10000.0;
    t.fld_6 = 2118.0;
    t.m_CapGainFromSch3 = 30000.0;
    t.fld_F25400 = 25000.0;
    t.fld_F33800 = 16129.0;
    t.fld_60 = 9000.0;
    t.fld_35000_2 = 2419.35;
    t.fld_40425 = 1500.0;
}

void runStages(TaxData_T691New& t)
{
    EXPECT_EQ(t.CalculateToLine65andMinitaxCarryOverAndLine102(), 0);
    EXPECT_EQ(t.CalculateToLine95(), 0);
    EXPECT_EQ(t.CalculateToEnd(), 0);
}

} // namespace

TEST(AdjT691, MinimumTaxAtAdjustedTaxableIncome277882)
{
    TaxData_T691New t;
    fillMinimumTaxCase(t);
    ASSERT_EQ(t.CalculateToLine65andMinitaxCarryOverAndLine102(), 0);
    EXPECT_NEAR(t.fld_6783.value, 7882.0, kTol);
    EXPECT_NEAR(t.fld_page1_result.value, 257882.0, kTol);
    EXPECT_NEAR(t.fld_CapGain.value, 30000.0, kTol);
    EXPECT_NEAR(t.fld_CapGainPart.value, 30000.0, kTol);
    EXPECT_NEAR(t.fld_ResultTotal.value, 287882.0, kTol);
    EXPECT_NEAR(t.fld_CapGainReductionCredit.value, 10000.0, kTol);
    EXPECT_NEAR(t.fld_AdjTaxInc.value, 277882.0, kTol);
    EXPECT_NEAR(t.fld_NetAdjTaxInc.value, 100000.0, kTol);
    EXPECT_NEAR(t.fld_GrossMiniAmt.value, 20500.0, kTol);
    EXPECT_NEAR(t.fld_F33800Result.value, 8064.5, kTol);
    EXPECT_NEAR(t.fld_MinAmt.value, 12435.5, kTol);
    // Part 2: 9,000 - (2,419.35 + 1,500) = 5,080.65; no carryover to apply.
    EXPECT_NEAR(t.fld_TaxB4MTCarryOver.value, 5080.65, kTol);
    EXPECT_EQ(t.fld_CarryOverApplied.value, 0.0);
    EXPECT_NEAR(t.fld_BasicFedTax.value, 5080.65, kTol);
    // Part 6: the larger of 5,080.65 and 12,435.50.
    EXPECT_NEAR(t.fld_100.value, 12435.5, kTol);
    EXPECT_NEAR(t.fld_102.value, 12435.5, kTol);

    ASSERT_EQ(t.CalculateToLine95(), 0);
    // Part 3: no foreign or other credits, so the regular tax payable is 5,080.65.
    EXPECT_NEAR(t.fld_RegFedTaxPayable.value, 5080.65, kTol);
    EXPECT_EQ(t.fld_SpclFrgnTC.value, 0.0);
    // Part 5: 12,435.50 - 5,080.65 = 7,354.85 of minimum tax.
    EXPECT_NEAR(t.fld_NetMinTaxPayable.value, 12435.5, kTol);
    EXPECT_NEAR(t.fld_95.value, 7354.85, kTol);

    ASSERT_EQ(t.CalculateToEnd(), 0);
    // Line 41700 gets the net minimum tax; the additional 7,354.85 becomes the carryover.
    EXPECT_NEAR(t.fld_67930.value, 12435.5, kTol);
    EXPECT_NEAR(t.fld_CarryOverAdd.value, 7354.85, kTol);
    EXPECT_NEAR(t.fld_CarryOverNextY.value, 7354.85, kTol);
    EXPECT_NEAR(t.getProvAMTAmount(), 7354.85, kTol);
    EXPECT_NEAR(t.fld_t1con_6783.value, 7882.0, kTol);

    // Every stage overwrites what it computes: a second run gives the same figures.
    runStages(t);
    EXPECT_NEAR(t.fld_95.value, 7354.85, kTol);
    EXPECT_NEAR(t.fld_CarryOverNextY.value, 7354.85, kTol);
}

// At the basic exemption nothing is owed and line 41700 is left to the return.
TEST(AdjT691, AdjustedTaxableIncomeAtTheExemptionGivesNoMinimumTax)
{
    TaxData_T691New t;
    t.fld_1 = 177882.0;
    t.fld_60 = 30000.0;
    t.fld_part6_9 = 500.0;
    runStages(t);
    EXPECT_NEAR(t.fld_AdjTaxInc.value, 177882.0, kTol);
    EXPECT_EQ(t.fld_NetAdjTaxInc.value, 0.0);
    EXPECT_EQ(t.fld_GrossMiniAmt.value, 0.0);
    EXPECT_EQ(t.fld_MinAmt.value, 0.0);
    EXPECT_EQ(t.fld_NetMinTaxPayable.value, 0.0);
    EXPECT_EQ(t.fld_95.value, 0.0);
    EXPECT_EQ(t.fld_67930.value, 0.0);
    EXPECT_EQ(t.getProvAMTAmount(), 0.0);
}

// A negative taxable income goes into line 12 as it is.
TEST(AdjT691, NegativeTaxableIncomeIsNotFloored)
{
    TaxData_T691New t;
    t.fld_1 = -4000.0;
    t.fld_2 = 100.0;
    t.fld_3 = 600.0;  // line 4 floored at 0
    t.fld_8 = 250.0;
    t.CalculateToLine65andMinitaxCarryOverAndLine102();
    EXPECT_EQ(t.fld_6782.value, 0.0);
    EXPECT_NEAR(t.fld_page1_result.value, -3750.0, kTol);
    EXPECT_EQ(t.fld_AdjTaxInc.value, 0.0);
}

TEST(AdjT691, CapitalGainsPart)
{
    struct Case {
        double capGain;      // line 15
        double treatyPart;   // line 17, enters line 19
        double line12700;    // line 21
        double line20;
        double line22;
        double line23;
    };
    const Case cases[] = {
        // 1,000 - 3,000 = -2,000; -2,000 - 500 = -2,500 stored as 2,500; line 20 negative:
        // -min(500, 2,500) = -500.
        {1000.0, 3000.0, 500.0, -2000.0, 2500.0, -500.0},
        // 100 - 500 = -400 stored as 400; line 20 is not negative, so line 23 is 400.
        {100.0, 0.0, 500.0, 100.0, 400.0, 400.0},
        // A negative Schedule 3 amount leaves no capital gains part.
        {-300.0, 0.0, 200.0, -300.0, 500.0, 0.0},
        // A plain gain with nothing against it.
        {1200.0, 200.0, 0.0, 1000.0, 1000.0, 1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capGain);
        TaxData_T691New t;
        t.m_CapGainFromSch3 = c.capGain;
        t.fld_67880 = c.treatyPart;
        t.fld_F12700 = c.line12700;
        t.CalculateToLine65andMinitaxCarryOverAndLine102();
        EXPECT_NEAR(t.fld_B4F12700.value, c.line20, kTol);
        EXPECT_NEAR(t.fld_AfF12700.value, c.line22, kTol);
        EXPECT_NEAR(t.fld_CapGainPart.value, c.line23, kTol);
    }
}

TEST(AdjT691, OverwrittenCapitalGainKeepsTheEntry)
{
    TaxData_T691New t;
    t.m_CapGainFromSch3 = 5000.0;
    t.fld_CapGain_overwrite = true;
    t.fld_CapGain = 800.0;
    t.CalculateToLine65andMinitaxCarryOverAndLine102();
    EXPECT_EQ(t.fld_CapGain.value, 800.0);
    EXPECT_EQ(t.fld_CapGainPart.value, 800.0);
}

// Line 40 only applies with an election, that is when line 39 is empty.
TEST(AdjT691, LimitedPartnershipLossWithoutElectionClearsLine40)
{
    TaxData_T691New t;
    t.fld_B4F67920 = 1000.0;
    t.fld_67920 = 500.0;
    t.fld_AfF67920 = 200.0;
    t.fld_F25100 = 3000.0;
    t.CalculateToLine65andMinitaxCarryOverAndLine102();
    EXPECT_EQ(t.fld_67920.value, 0.0);
    // Line 43: 1,000 + 0 + 200 + 0; line 47: 3,000 - 1,000.
    EXPECT_NEAR(t.fld_AfF67922.value, 1200.0, kTol);
    EXPECT_NEAR(t.fld_Line49.value, 2000.0, kTol);

    TaxData_T691New e;
    e.fld_67920 = 500.0;
    e.CalculateToLine65andMinitaxCarryOverAndLine102();
    EXPECT_EQ(e.fld_67920.value, 500.0);
}

// Taxable income 200,000 and tax 30,000 before carryover, 5,000 carried from earlier years:
//   minimum amount 0.205 x (200,000 - 177,882) = 4,534.19
//   line 11 of Part 8: 30,000 - 4,534.19 = 25,465.81, so at most 5,000 applies.
TEST(AdjT691, CarryoverAppliedWithinItsLimit)
{
    struct Case {
        bool overwrite;
        double entered;
        double applied;
        double basicFedTax;
        double nextYear;
    };
    const Case cases[] = {
        {false, 0.0, 5000.0, 25000.0, 0.0},
        {true, 6000.0, 5000.0, 25000.0, 0.0},  // above the limit: the limit
        {true, 2000.0, 2000.0, 28000.0, 3000.0},
        {true, -50.0, 0.0, 30000.0, 5000.0},  // a negative entry becomes 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        TaxData_T691New t;
        t.fld_1 = 200000.0;
        t.fld_60 = 30000.0;
        t.fld_CarryOverLastY = 5000.0;
        t.fld_ws_overwrite_CarryOverApplied = c.overwrite;
        t.fld_CarryOverApplied = c.entered;
        runStages(t);
        EXPECT_NEAR(t.fld_MinAmt.value, 4534.19, kTol);
        EXPECT_NEAR(t.fld_MaxCarryOver.value, 25465.81, kTol);
        EXPECT_NEAR(t.fld_CarryOverApplied.value, c.applied, kTol);
        EXPECT_NEAR(t.fld_MTCarryOver.value, c.applied, kTol);
        EXPECT_NEAR(t.fld_BasicFedTax.value, c.basicFedTax, kTol);
        EXPECT_EQ(t.fld_95.value, 0.0);
        EXPECT_EQ(t.fld_67930.value, 0.0);
        // Line 15 of Part 8 is what is left of the 5,000.
        EXPECT_NEAR(t.fld_CarryOverNextY.value, c.nextYear, kTol);
    }
}

TEST(AdjT691, UnappliedOldCarryoverIsCutToLine15)
{
    TaxData_T691New t;
    t.fld_CarryOverLastY = 1000.0;
    t.fld_128 = 4000.0;
    runStages(t);
    // Nothing applies (no tax); line 15 = 1,000 - 0 + 0 = 1,000.
    EXPECT_NEAR(t.fld_127.value, 1000.0, kTol);
    EXPECT_NEAR(t.fld_128.value, 1000.0, kTol);
    EXPECT_EQ(t.fld_CarryOverNextY.value, 0.0);
}

// The minimum tax case with foreign income 10,000, foreign non-business tax 1,500 and a federal
// foreign tax credit of 600:
//   Part 3: 5,080.65 - 600 = 4,480.65 regular tax payable
//   Part 4: 0.205 x 10,000 = 2,050 limit; 0.666666 x 1,500 = 999.999; special credit 999.999
//   Part 5: 12,435.50 - 999.999 = 11,435.501; less 4,480.65 = 6,954.851
//   Part 7: (999.999 - 600) x 999.999 / 1,500 = 399.999 x 0.666666 = 266.665733334
//           5,080.65 + 266.665733334 = 5,347.315733334; 12,435.50 less it = 7,088.184266666
TEST(AdjT691, SpecialForeignTaxCredit)
{
    TaxData_T691New t;
    fillMinimumTaxCase(t);
    t.CalculateToLine65andMinitaxCarryOverAndLine102();
    t.fld_80 = 10000.0;
    t.fld_84_a = 1500.0;
    t.fld_FedFrgnTC = 600.0;
    t.CalculateToLine95();
    EXPECT_NEAR(t.fld_RegFedTaxPayable.value, 4480.65, kTol);
    EXPECT_NEAR(t.fld_83.value, 2050.0, kTol);
    EXPECT_NEAR(t.fld_84.value, 999.999, kTol);
    EXPECT_NEAR(t.fld_SpclFrgnTC.value, 999.999, kTol);
    EXPECT_NEAR(t.fld_NetMinTaxPayable.value, 11435.501, kTol);
    EXPECT_NEAR(t.fld_95.value, 6954.851, kTol);
    t.CalculateToEnd();
    EXPECT_NEAR(t.fld_67930.value, 11435.501, kTol);
    EXPECT_NEAR(t.fld_115.value, 266.665733334, kTol);
    EXPECT_NEAR(t.fld_CarryOverAdd.value, 7088.184266666, kTol);
}

TEST(AdjT691, NoForeignTaxGivesNoSpecialCreditShare)
{
    TaxData_T691New t;
    fillMinimumTaxCase(t);
    runStages(t);
    EXPECT_EQ(t.fld_taxAllForeign.value, 0.0);
    EXPECT_EQ(t.fld_115.value, 0.0);
}

TEST(AdjT691, FilingValuesMarkReportedAmounts)
{
    // Line 22100 reported while lines 11, 68 and Part 9 are zero and minimum tax is owed.
    TaxData_T691New t;
    fillMinimumTaxCase(t);
    t.m_F22100 = 800.0;
    runStages(t);
    ASSERT_GT(t.fld_95.value, 0.0);
    EXPECT_EQ(t.fld_t1con_6784.value, 1.0);
    EXPECT_EQ(t.fld_t1con_6786.value, 1.0);
    EXPECT_EQ(t.fld_t1con_67924.value, 1.0);
    EXPECT_EQ(t.fld_t1con_67926.value, 0.0);

    // Without minimum tax, line 11 files its own 0; Part 9 does not depend on it.
    TaxData_T691New n;
    n.m_F22100 = 800.0;
    n.m_F22900 = 50.0;
    runStages(n);
    EXPECT_EQ(n.fld_t1con_6784.value, 0.0);
    EXPECT_EQ(n.fld_t1con_6786.value, 1.0);
    EXPECT_EQ(n.fld_t1con_67926.value, 1.0);

    // Amounts of their own are filed as they are.
    TaxData_T691New a;
    a.fld_12 = 900.0;
    a.fld_IncGas = 100.0;
    a.fld_InterstF22100 = 40.0;
    a.fld_CommExp = 25.0;
    a.m_F22100 = 800.0;
    runStages(a);
    EXPECT_NEAR(a.fld_67860.value, 800.0, kTol);
    EXPECT_NEAR(a.fld_t1con_6786.value, 800.0, kTol);
    EXPECT_NEAR(a.fld_t1con_67924.value, 40.0, kTol);
    EXPECT_NEAR(a.fld_t1con_67926.value, 25.0, kTol);
}

// The treaty-exempt 120.40 lowers line 23 by as much, so line 103 becomes
// 0.205 x (100,000 - 120.40) - 8,064.50 = 12,410.818 and line 67930 files 12411.
TEST(AdjT691, WritesItsFifteenRecordsInOrder)
{
    TaxData_T691New t;
    fillMinimumTaxCase(t);
    t.fld_67880 = 120.4;
    t.fld_67914 = 99.5;
    t.fld_67940 = 10.0;
    runStages(t);
    auto records = filedRecords(t);
    const std::vector<std::pair<int, std::string>> expected = {
        {67820, "0"}, {67830, "7882"}, {67840, "0"},     {67860, "0"}, {67880, "120"},
        {67870, "0"}, {67910, "0"},    {67914, "100"},   {67918, "0"}, {67920, "0"},
        {67922, "0"}, {67924, "0"},    {67926, "0"},     {67930, "12411"}, {67940, "10"}};
    EXPECT_EQ(records, expected);
}

TEST(AdjT691, ProvincialShareIsNeverNegative)
{
    struct Case {
        double minAmt;
        double basicFedTax;
        double share;
    };
    for (const Case& c : {Case{5000.0, 7000.0, 0.0}, Case{7000.0, 5000.0, 2000.0}}) {
        TaxData_T691New t;
        t.fld_MinAmt_2 = c.minAmt;
        t.fld_BasicFedTax_2 = c.basicFedTax;
        EXPECT_NEAR(t.getProvAMTAmount(), c.share, kTol);
    }
}

TEST(AdjT1219, NewFormGivesZeroResultsAndItsRates)
{
    CTaxData_T1219 t;
    EXPECT_EQ(t.Calculate01(), 0);
    EXPECT_EQ(t.fld_nb_4.value, 0.57);
    EXPECT_EQ(t.fld_mb_4.value, 0.5);
    EXPECT_EQ(t.fld_sk_4.value, 0.5);
    EXPECT_EQ(t.fld_ab_4.value, 0.35);
    EXPECT_EQ(t.fld_bc_4.value, 0.378);
    for (CFloatField* f : {&t.fld_nl_a, &t.fld_pe_b, &t.fld_ns_c, &t.fld_nb_d, &t.fld_on_e, &t.fld_mb_f, &t.fld_sk_g,
                           &t.fld_ab_h, &t.fld_bc_i, &t.fld_yk_j, &t.fld_nt_k, &t.fld_nu_l})
        EXPECT_EQ(f->value, 0.0) << f->name().c_str();
}

TEST(AdjT1219, SharesOfEachJurisdiction)
{
    CTaxData_T1219 t;
    for (CFloatField* f : {&t.fld_nl_1, &t.fld_pe_1, &t.fld_ns_1, &t.fld_on_1, &t.fld_yk_1, &t.fld_nt_1, &t.fld_nu_1})
        *f = 10000.0;
    t.fld_mb_1 = 1000.0;
    t.fld_mb_2 = 1500.0;
    t.fld_bc_1 = 3000.0;
    t.fld_bc_2 = 1000.0;
    t.Calculate01();
    EXPECT_NEAR(t.fld_nl_a.value, 6220.0, kTol);
    EXPECT_NEAR(t.fld_pe_b.value, 5750.0, kTol);
    EXPECT_NEAR(t.fld_ns_c.value, 5750.0, kTol);
    EXPECT_NEAR(t.fld_on_e.value, 3781.0, kTol);
    EXPECT_NEAR(t.fld_yk_j.value, 4400.0, kTol);
    EXPECT_NEAR(t.fld_nt_k.value, 4500.0, kTol);
    EXPECT_NEAR(t.fld_nu_l.value, 4500.0, kTol);
    // 1,000 - 1,500 = -500, half of it, not floored.
    EXPECT_NEAR(t.fld_mb_3.value, -500.0, kTol);
    EXPECT_NEAR(t.fld_mb_f.value, -250.0, kTol);
    // (3,000 - 1,000) x 0.378
    EXPECT_NEAR(t.fld_bc_i.value, 756.0, kTol);
}
