// MB428: the brackets, the basic personal amount, the credits and Part C. Amounts are worked by
// hand in the comments from the Manitoba rates and amounts of the year.
#include "MBTestSupport.h"
#include <gtest/gtest.h>

namespace {
constexpr double kCents = 1e-6;
} // namespace

TEST(MB428, BasicPersonalAmountFallsToZeroBetween200000And400000)
{
    // 15780 - (net income - 200000) / 200000 x 15780, not below 0.
    const struct {
        double netIncome, expected;
    } cases[] = {{150000.0, 15780.0}, {200000.0, 15780.0}, {300000.0, 7890.0}, {400000.0, 0.0}, {450000.0, 0.0}};
    for (const auto& c : cases) {
        TaxData_MB_Tax mb;
        mbtest::loadIncome(mb, c.netIncome, c.netIncome);
        mb.CalculateBeforeS11();
        EXPECT_NEAR(mb.fld_base_amount, c.expected, kCents) << c.netIncome;
    }
}

TEST(MB428, TaxOnTaxableIncomeThroughTheThreeBrackets)
{
    const struct {
        double income, threshold, rate, base, line8;
    } cases[] = {
        // 120000: 11833.5 + (120000 - 100000) x 0.174 = 11833.5 + 3480 = 15313.5
        {120000.0, 100000.0, 0.174, 11833.5, 15313.5},
        // 30000: 30000 x 0.108 = 3240
        {30000.0, 0.0, 0.108, 0.0, 3240.0},
        // 60000: 5076 + 13000 x 0.1275 = 5076 + 1657.5 = 6733.5
        {60000.0, 47000.0, 0.1275, 5076.0, 6733.5},
    };
    for (const auto& c : cases) {
        TaxData_MB_Tax mb;
        mbtest::loadIncome(mb, c.income, c.income);
        mb.CalculateBeforeS11();
        EXPECT_DOUBLE_EQ(mb.fld_basic_inc, c.threshold);
        EXPECT_DOUBLE_EQ(mb.fld_rate, c.rate);
        EXPECT_DOUBLE_EQ(mb.fld_base_tax, c.base);
        EXPECT_NEAR(mb.fld_tax_inc_tax, c.line8, kCents) << c.income;
    }
}

TEST(MB428, ManitobaTaxOfASingleFullYearResident)
{
    // Taxable income 60000: line 8 6733.5; credits 15780 x 0.108 = 1704.24;
    // line 82 = 6733.5 - 1704.24 = 5029.26.
    TaxData_MB_Tax mb;
    mbtest::loadIncome(mb, 60000.0, 60000.0);
    mbtest::runMBTax(mb);
    EXPECT_NEAR(mb.fld_6150, 1704.24, kCents);
    EXPECT_NEAR(mb.fld_mb_tax, 5029.26, kCents);
}

TEST(MB428, PoliticalContributionCreditByTiers)
{
    const struct {
        double contribution, credit;
    } cases[] = {
        {400.0, 300.0},                          // 0.75 x 400
        {750.0, 475.0},                          // 300 + 0.5 x 350
        {2325.0, 475.0 + 0.3333 * 1575.0},       // 475 + 524.9475 = 999.9475
        {2326.0, 1000.0},                        // above 2325: the maximum
        {5000.0, 1000.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TaxData_MB_Tax::politicalCredit(c.contribution), c.credit, kCents) << c.contribution;
    EXPECT_NEAR(TaxData_MB_Tax::politicalCredit(2325.0), 999.9475, kCents);

    // On the form: taxable income 60000 leaves 5029.26 before line 69; 750 gives 475.
    TaxData_MB_Tax mb;
    mbtest::loadIncome(mb, 60000.0, 60000.0);
    mb.fld_61794 = 750.0;
    mbtest::runMBTax(mb);
    EXPECT_NEAR(mb.fld_polcredit, 475.0, kCents);
    EXPECT_NEAR(mb.fld_mb_tax, 5029.26 - 475.0, kCents);
}

TEST(MB428, LabourSponsoredCreditIsCappedInTheField)
{
    TaxData_MB_Tax mb;
    mbtest::loadIncome(mb, 60000.0, 60000.0);
    mb.fld_60800 = 2500.0;
    mbtest::runMBTax(mb);
    EXPECT_DOUBLE_EQ(mb.fld_60800, 1800.0);
    // 5029.26 - 1800 = 3229.26
    EXPECT_NEAR(mb.fld_mb_tax, 3229.26, kCents);
}

TEST(MB428, MedicalExpensesAboveTheFloor)
{
    // Net income 100000: 3 % is 3000, the floor is the lesser, 1728; 2000 - 1728 = 272.
    TaxData_MB_Tax mb;
    mbtest::loadIncome(mb, 100000.0, 100000.0);
    mb.fld_medexpense = 2000.0;
    mbtest::runMBTax(mb);
    EXPECT_DOUBLE_EQ(mb.fld_3PcntF23600, 3000.0);
    EXPECT_DOUBLE_EQ(mb.fld_after_5868, 1728.0);
    EXPECT_DOUBLE_EQ(mb.fld_before_5872, 272.0);
}

TEST(MB428, MinimumTaxLeavesNoForeignTaxCredit)
{
    TaxData_MB_Tax mb;
    mbtest::loadIncome(mb, 60000.0, 60000.0);
    mb.fld_fromT691 = 10.0;
    mb.CalculateBeforeS11();
    mb.CalculateBeforeForeignTaxCredit();
    EXPECT_DOUBLE_EQ(mb.fld_minimum_tax, 5.0);
    mb.fld_foreign_tax_credit = 300.0;
    mb.CalculateLine74();
    EXPECT_DOUBLE_EQ(mb.fld_foreign_tax_credit, 0.0);
    EXPECT_DOUBLE_EQ(mb.fld_b4_6083, mb.fld_b4_T2036);
}

TEST(MB428, SpouseWithNegativeIncomeGivesTheBase)
{
    TaxData_MB_Tax mb;
    mbtest::loadIncome(mb, 60000.0, 60000.0);
    mb.m_bHasSpouse = true;
    mb.fld_bclaimspouseamount = true;
    mb.fld_Spouse236FromT1 = -2000.0;
    mb.CalculateBeforeS11();
    EXPECT_DOUBLE_EQ(mb.fld_spouse_amount, 9134.0);
    // Without a spouse the box is cleared and nothing is claimed.
    mb.m_bHasSpouse = false;
    mb.CalculateBeforeS11();
    EXPECT_FALSE(mb.fld_bclaimspouseamount.isChecked());
    EXPECT_DOUBLE_EQ(mb.fld_spouse_amount, 0.0);
}

TEST(MB428, ProrationUsesTheDayCountsAndAZeroYearGivesZero)
{
    TaxData_MB_Tax mb;
    mbtest::loadIncome(mb, 30000.0, 30000.0);
    mb.m_daysBasic = 182.5;
    mb.CalculateBeforeS11();
    // 15780 x 182.5 / 365 = 7890
    EXPECT_NEAR(mb.fld_base_amount, 7890.0, kCents);
    mb.m_daysInYear = 0.0;
    mb.CalculateBeforeS11();
    EXPECT_DOUBLE_EQ(mb.fld_base_amount, 0.0);
}
