// MB428-A, the family tax benefit: worked by hand from 2065 per person, 2752 per disability
// and 9 % of net income.
#include "TaxData_MB_428A.h"
#include <gtest/gtest.h>

namespace {
constexpr double kCents = 1e-6;
} // namespace

TEST(MB428A, SinglePersons)
{
    const struct {
        bool age65;
        double netIncome, line10, line11, line12;
    } cases[] = {
        {false, 20000.0, 2065.0, 1800.0, 265.0},  // 2065 - 0.09 x 20000
        {true, 20000.0, 4130.0, 1800.0, 2330.0},  // 2065 + 2065 for the age - 1800
        {false, 50000.0, 2065.0, 4500.0, 0.0},    // 2065 - 4500 below 0
        {false, 60000.0, 2065.0, 5400.0, 0.0},
    };
    for (const auto& c : cases) {
        TaxData_MB_428A a;
        a.m_bHigherIncome = true;
        a.m_bAge65 = c.age65;
        a.fld_t1_236 = c.netIncome;
        a.Calculate01();
        EXPECT_NEAR(a.fld_beforeline236, c.line10, kCents);
        EXPECT_NEAR(a.fld_b4_familyreduction, c.line11, kCents);
        EXPECT_NEAR(a.fld_familyreduction, c.line12, kCents) << c.netIncome;
    }
}

TEST(MB428A, SpouseAmountAndTwoChildren)
{
    // The higher-income spouse with a spouse amount and two children aged 0 to 18, net income
    // 40000: line 1 2065, line 2 2065, lines 9 = 2 x 2752 = 5504; line 10 = 9634;
    // line 11 = 3600; line 12 = 6034.
    TaxData_MB_428A a;
    a.m_bHasSpouse = true;
    a.m_bHigherIncome = true;
    a.m_spouseAmount = 4000.0;
    a.m_nChildren = 2;
    a.fld_t1_236 = 40000.0;
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.fld_basic_reduction, 2065.0);
    EXPECT_DOUBLE_EQ(a.fld_spouse_reduction, 2065.0);
    EXPECT_DOUBLE_EQ(a.fld_dep_reduction, 0.0);
    EXPECT_DOUBLE_EQ(a.fld_60760, 2.0);
    EXPECT_DOUBLE_EQ(a.fld_60760_credit, 5504.0);
    EXPECT_DOUBLE_EQ(a.fld_beforeline236, 9634.0);
    EXPECT_DOUBLE_EQ(a.fld_b4_familyreduction, 3600.0);
    EXPECT_DOUBLE_EQ(a.fld_familyreduction, 6034.0);

    // The lower-income spouse claims no dependant counts, whatever was typed or ticked.
    a.m_bHigherIncome = false;
    a.fld_60760_overwrite = true;
    a.fld_60760 = 3.0;
    a.fld_60740 = 1.0;
    a.fld_60720 = 2.0;
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.fld_60760, 0.0);
    EXPECT_DOUBLE_EQ(a.fld_60740, 0.0);
    EXPECT_DOUBLE_EQ(a.fld_60720, 0.0);
    // 2065 + 2065 - 3600
    EXPECT_DOUBLE_EQ(a.fld_familyreduction, 530.0);
}

TEST(MB428A, CountsFromTheListOrTyped)
{
    TaxData_MB_428A a;
    a.m_bHigherIncome = true;
    a.m_nChildren = 2;
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.fld_60760, 2.0);
    a.fld_60760_overwrite = true;
    a.fld_60760 = 3.0;
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.fld_60760, 3.0);
    // A count typed below 0 counts none.
    a.fld_60760 = -2.0;
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.fld_60760, 0.0);
    EXPECT_DOUBLE_EQ(a.fld_60760_credit, 0.0);
    // A person who claims the disability amount counts at least one claim: 2752.
    a.m_bDisabilityClaimed = true;
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.fld_60720, 1.0);
    EXPECT_DOUBLE_EQ(a.fld_60720_credit, 2752.0);
}

TEST(MB428A, PartOfTheYearAfterABankruptcy)
{
    TaxData_MB_428A a;
    a.m_bHigherIncome = true;
    a.m_daysBankrupt = 182.0;
    a.m_daysInYear = 365.0;
    a.fld_t1_236 = 10000.0;
    a.Calculate01();
    EXPECT_NEAR(a.fld_basic_reduction, 2065.0 * 182.0 / 365.0, kCents);
    EXPECT_NEAR(a.fld_b4_familyreduction, 900.0 * 182.0 / 365.0, kCents);
}
