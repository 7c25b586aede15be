#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include <gtest/gtest.h>

namespace {
STRUCT_TAX_STAIRS_JURISDICTION threeLevels()
{
    // 10 % to 10000, 20 % to 30000 (tax on 10000: 1000), 30 % above (tax on 30000: 5000).
    STRUCT_TAX_STAIRS_JURISDICTION t;
    t.addLevel(0, 0.10, 0);
    t.addLevel(10000, 0.20, 1000);
    t.addLevel(30000, 0.30, 5000);
    return t;
}
} // namespace

TEST(TaxStairs, LevelOfAnIncome)
{
    const auto t = threeLevels();
    struct Case {
        double income;
        double threshold, rate, base;
        double tax;
    } cases[] = {
        {0, 0, 0.10, 0, 0},
        {9999.99, 0, 0.10, 0, 999.999},
        {10000, 0, 0.10, 0, 1000},        // exactly at a threshold: lower level
        {10000.01, 10000, 0.20, 1000, 1000.002},
        {30000, 10000, 0.20, 1000, 5000}, // 20000 * 0.2 + 1000
        {45000, 30000, 0.30, 5000, 9500}, // 15000 * 0.3 + 5000
    };
    for (const auto& c : cases) {
        double th, r, b;
        t.CalcAlgoForSetFieldsToCalcTax(c.income, th, r, b);
        EXPECT_DOUBLE_EQ(th, c.threshold) << c.income;
        EXPECT_DOUBLE_EQ(r, c.rate) << c.income;
        EXPECT_DOUBLE_EQ(b, c.base) << c.income;
        EXPECT_NEAR(t.CalcTax(c.income), c.tax, 1e-9) << c.income;
    }
}

TEST(TaxStairs, ThresholdsAppendAfterExistingItems)
{
    std::list<double> out{1.0};
    threeLevels().GetIncomeThresholds(out);
    EXPECT_EQ(out, (std::list<double>{1.0, 10000, 30000}));
    std::list<double> none;
    STRUCT_TAX_STAIRS_JURISDICTION().GetIncomeThresholds(none);
    EXPECT_TRUE(none.empty());
}

TEST(TaxStairs, EmptyTableTaxesNothing)
{
    STRUCT_TAX_STAIRS_JURISDICTION t;
    double th = 1, r = 1, b = 1;
    EXPECT_EQ(t.CalcAlgoForSetFieldsToCalcTax(50000, th, r, b), -1);
    EXPECT_EQ(th + r + b, 0.0);
    EXPECT_EQ(t.CalcTax(50000), 0.0);
}

TEST(TaxStairs, SpouseIncomeForScheduleTwo)
{
    const auto t = threeLevels();
    double out = 0;
    // Within the first level the income itself.
    EXPECT_DOUBLE_EQ(t.CalcAlgoForSpouseF260S2(8000, out), 8000);
    EXPECT_DOUBLE_EQ(out, 8000);
    // 20000: tax 3000 through the table; 3000 / 0.10 = 30000.
    EXPECT_DOUBLE_EQ(t.CalcAlgoForSpouseF260S2(20000, out), 30000);
    EXPECT_DOUBLE_EQ(t.CalcAlgoForSpouseF260S2(-5, out), 0);
}
