// The federal bracket table of the return form.
#include "TaxData_T1New.h"
#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <vector>

namespace {
// Tax through the table as the calculation charts it: (income − threshold) × rate + tax on
// the threshold of the income's level.
double chartTax(double income)
{
    double threshold = 0.0, rate = 0.0, base = 0.0;
    TaxData_T1New::m_taxStairs.CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, base);
    return (income - threshold) * rate + base;
}
} // namespace

TEST(FederalBrackets, TableHoldsTheFiveLevels)
{
    TaxData_T1New t1;
    const auto& levels = TaxData_T1New::m_taxStairs.levels();
    ASSERT_EQ(levels.size(), 5u);
    const double expected[5][3] = {
        {0.0, 0.145, 0.0},
        {57375.0, 0.205, 8319.38},
        {114750.0, 0.26, 20081.25},
        {177882.0, 0.29, 36495.57},
        {253414.0, 0.33, 58399.85},
    };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(levels[i].threshold, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(levels[i].rate, expected[i][1]) << i;
        EXPECT_DOUBLE_EQ(levels[i].taxOnThreshold, expected[i][2]) << i;
    }
}

TEST(FederalBrackets, TaxOnTaxableIncome)
{
    TaxData_T1New t1;
    struct Case {
        double income;
        double tax;
    };
    const Case cases[] = {
        // 10000 × 0.145
        {10000.0, 1450.0},
        // (60000 − 57375) × 0.205 + 8319.38 = 2625 × 0.205 + 8319.38 = 538.125 + 8319.38
        {60000.0, 8857.505},
        // (100000 − 57375) × 0.205 + 8319.38 = 42625 × 0.205 + 8319.38 = 8738.125 + 8319.38
        {100000.0, 17057.505},
        // (150000 − 114750) × 0.26 + 20081.25 = 35250 × 0.26 + 20081.25 = 9165 + 20081.25
        {150000.0, 29246.25},
        // (200000 − 177882) × 0.29 + 36495.57 = 22118 × 0.29 + 36495.57 = 6414.22 + 36495.57
        {200000.0, 42909.79},
        // (300000 − 253414) × 0.33 + 58399.85 = 46586 × 0.33 + 58399.85 = 15373.38 + 58399.85
        {300000.0, 73773.23},
        // exactly a threshold stays in the lower level: 57375 × 0.145 = 8319.375 (not 8319.38)
        {57375.0, 8319.375},
        // 57376: (57376 − 57375) × 0.205 + 8319.38
        {57376.0, 8319.585},
        // 114750 in level 2: (114750 − 57375) × 0.205 + 8319.38 = 11761.875 + 8319.38
        {114750.0, 20081.255},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TaxData_T1New::m_taxStairs.CalcTax(c.income), c.tax, 1e-6) << c.income;
        EXPECT_NEAR(chartTax(c.income), c.tax, 1e-6) << c.income;
    }
}

TEST(FederalBrackets, IncomeAtAThresholdStaysInTheLowerLevel)
{
    TaxData_T1New t1;
    const double thresholds[] = {57375.0, 114750.0, 177882.0, 253414.0};
    for (int i = 0; i < 4; ++i) {
        double t = 0.0, r = 0.0, b = 0.0;
        EXPECT_EQ(TaxData_T1New::m_taxStairs.CalcAlgoForSetFieldsToCalcTax(thresholds[i], t, r, b), i);
        EXPECT_EQ(TaxData_T1New::m_taxStairs.CalcAlgoForSetFieldsToCalcTax(thresholds[i] + 0.01, t, r, b), i + 1);
    }
}

TEST(FederalBrackets, ManyFormsFillTheTableOnce)
{
    std::vector<std::unique_ptr<TaxData_T1New>> forms;
    for (int i = 0; i < 4; ++i)
        forms.push_back(std::make_unique<TaxData_T1New>());
    EXPECT_EQ(TaxData_T1New::m_taxStairs.levelCount(), 5);
    TaxData_T1New::initTaxStairs();
    TaxData_T1New::initTaxStairs();
    EXPECT_EQ(TaxData_T1New::m_taxStairs.levelCount(), 5);
    forms.clear();
    TaxData_T1New another;
    EXPECT_EQ(TaxData_T1New::m_taxStairs.levelCount(), 5);
}

TEST(FederalBrackets, IncomeThresholdsAreAppended)
{
    std::list<double> out;
    TaxData_T1New::GetIncomeThresholds(out);
    EXPECT_EQ(out, (std::list<double>{57375.0, 114750.0, 177882.0, 253414.0}));

    std::list<double> existing{1.0, 999999.0};
    TaxData_T1New::GetIncomeThresholds(existing);
    EXPECT_EQ(existing, (std::list<double>{1.0, 999999.0, 57375.0, 114750.0, 177882.0, 253414.0}));
}
