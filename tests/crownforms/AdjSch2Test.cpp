// Schedule 2, federal amounts transferred from the spouse. Figures worked by hand in comments.
#include "FormTestSupport.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1New.h"
#include <gtest/gtest.h>
#include <list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr double kTol = 1e-6;

using formtest::filedRecords;

// The spouse's age amount as the driver computes it: the days of the year for both day
// arguments, maximum 9,028, threshold 45,522, rate 0.15.
double spouseAgeAmount(bool spouse65OrOver, double spouseNetIncome)
{
    return TaxData_T1New::CalculateAgeAmount(spouse65OrOver, spouseNetIncome, 365, 365, 9028.0, 45522.0, 0.15);
}

std::vector<CString> messagesOf(TaxData_Sch2& s, bool warnings)
{
    std::list<CString> list;
    if (warnings)
        s.Warning(list);
    else
        s.Validate(0, list);
    return {list.begin(), list.end()};
}

} // namespace

// Spouse aged 65 or older with a net income of 60,000:
//   age amount 9,028 - 0.15 x (60,000 - 45,522) = 9,028 - 2,171.70 = 6,856.30
// With a taxable income of 60,000 the federal brackets give line 7
//   (8,319.38 + 0.205 x (60,000 - 57,375)) / 0.145 = 8,857.505 / 0.145 = 61,086.2413793...
// and lines 8 to 10 (16,129 + 4,000) leave 40,957.24 of adjusted taxable income: nothing moves.
// With 40,000 of loss carry-forwards the taxable income is 20,000: line 12 is 20,000 - 20,129
// floored at 0 and the whole 6,856.30 + 2,000 pension amount = 8,856.30 moves.
TEST(AdjSch2, AgeAmountOfASpouseWithNetIncome60000)
{
    TaxData_T1New::initTaxStairs();
    const double age = spouseAgeAmount(true, 60000.0);
    EXPECT_NEAR(age, 6856.30, kTol);

    struct Case {
        double spouseTaxableIncome;
        double line7;
        double line12;
        double transferred;
    };
    const Case cases[] = {{60000.0, 8857.505 / 0.145, 8857.505 / 0.145 - 20129.0, 0.0},
                          {20000.0, 20000.0, 0.0, 8856.30},
                          {22000.0, 22000.0, 1871.0, 8856.30 - 1871.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spouseTaxableIncome);
        TaxData_Sch2 s;
        s.m_bCanClaim = true;
        s.m_bSpouse65OrOver = true;
        s.m_dSpouseAgeAmount = age;
        s.fld_355 = 2000.0;
        s.fld_SpF30000 = 16129.0;
        s.fld_SpLine24 = 4000.0;
        s.SetSpouseTaxableIncome(TaxData_T1New::m_taxStairs, c.spouseTaxableIncome);
        EXPECT_NEAR(s.fld_tax_inc.value, c.line7, 1e-6);
        EXPECT_NEAR(s.fld_SpTaxInc.value, c.line7, 1e-6);
        ASSERT_EQ(s.Calculate01(), 0);
        EXPECT_NEAR(s.fld_35200.value, 6856.30, kTol);
        EXPECT_NEAR(s.fld_5.value, 8856.30, kTol);
        EXPECT_NEAR(s.fld_before_351.value, 20129.0, kTol);
        EXPECT_NEAR(s.fld_351.value, c.line12, 1e-6);
        EXPECT_NEAR(s.fld_after_351.value, c.transferred, 1e-6);
    }
}

// The override survives only where the driver keeps it (the spouse came or left in 2025):
// an entry below the computed amount stays, one above it is cut to it.
TEST(AdjSch2, OverriddenAgeAmountWithinTheComputedOne)
{
    for (auto [entered, expected] : {std::pair{5000.0, 5000.0}, std::pair{8000.0, 6856.30}}) {
        TaxData_Sch2 s;
        s.m_bCanClaim = true;
        s.m_dSpouseAgeAmount = spouseAgeAmount(true, 60000.0);
        s.fld_overwrite_353 = true;
        s.fld_35200 = entered;
        s.Calculate01();
        EXPECT_NEAR(s.fld_35200.value, expected, kTol);
    }
}

TEST(AdjSch2, SpouseUnder65HasNoAgeAmountUnlessCoupled)
{
    TaxData_Sch2 s;
    s.m_bCanClaim = true;
    s.m_dSpouseAgeAmount = spouseAgeAmount(false, 60000.0);
    EXPECT_EQ(s.m_dSpouseAgeAmount, 0.0);
    s.fld_35200 = 3000.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_35200.value, 0.0);

    // In a coupled return line 1 is the spouse's own line 30100, set by the exchange.
    TaxData_Sch2 c;
    c.setCoupledReturn(true);
    c.m_bCanClaim = true;
    c.fld_35200 = 4100.0;
    c.Calculate01();
    EXPECT_EQ(c.fld_35200.value, 4100.0);
    EXPECT_EQ(c.fld_5.value, 4100.0);
}

TEST(AdjSch2, NothingToClaimClearsTheAmountsAndKeepsTheSpouseLines)
{
    TaxData_Sch2 s;
    s.m_bCanClaim = false;
    for (CFloatField* f : {&s.fld_35200, &s.fld_35300, &s.fld_355, &s.fld_357, &s.fld_360, &s.fld_5, &s.fld_tax_inc,
                           &s.fld_before_351, &s.fld_351, &s.fld_after_351})
        *f = 700.0;
    s.fld_SpTaxInc = 11.0;
    s.fld_SpF30000 = 16129.0;
    s.fld_SpLine24 = 22.0;
    s.fld_SpF32300 = 33.0;
    s.Calculate01();
    for (CFloatField* f : {&s.fld_35200, &s.fld_35300, &s.fld_355, &s.fld_357, &s.fld_360, &s.fld_5, &s.fld_tax_inc,
                           &s.fld_before_351, &s.fld_351, &s.fld_after_351})
        EXPECT_EQ(f->value, 0.0) << f->name().c_str();
    EXPECT_EQ(s.fld_SpTaxInc.value, 11.0);
    EXPECT_EQ(s.fld_SpF30000.value, 16129.0);
    EXPECT_EQ(s.fld_SpLine24.value, 22.0);
    EXPECT_EQ(s.fld_SpF32300.value, 33.0);
    const std::vector<std::pair<int, std::string>> expected = {
        {35200, "0"}, {35300, "0"}, {35500, "0"}, {35700, "0"}, {36000, "0"}, {36100, "1"}};
    EXPECT_EQ(filedRecords(s), expected);
}

TEST(AdjSch2, LinesAreKeptWithinTheirLimits)
{
    struct Case {
        double pension, disability, tuition;
        bool spouse18OrOver;
        double pensionAfter, disabilityAfter, tuitionAfter;
    };
    const Case cases[] = {
        {2500.0, 16052.0, 6000.0, false, 2000.0, 16052.0, 5000.0},  // a spouse aged 17 keeps 16,052
        {1500.0, 16052.0, 4000.0, true, 1500.0, 10138.0, 4000.0},
        {-10.0, -1.0, -5.0, true, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pension);
        TaxData_Sch2 s;
        s.m_bCanClaim = true;
        s.m_bSpouse18OrOver = c.spouse18OrOver;
        s.fld_355 = c.pension;
        s.fld_357 = c.disability;
        s.fld_360 = c.tuition;
        s.fld_35300 = -40.0;  // line 2 has no limit
        s.Calculate01();
        EXPECT_EQ(s.fld_355.value, c.pensionAfter);
        EXPECT_EQ(s.fld_357.value, c.disabilityAfter);
        EXPECT_EQ(s.fld_360.value, c.tuitionAfter);
        EXPECT_NEAR(s.fld_5.value, c.pensionAfter + c.disabilityAfter + c.tuitionAfter - 40.0, kTol);
    }
}

// Line 6 of 12,000, line 7 of 20,000 and lines 8 to 10 of 16,129: 3,871 and 8,129;
// with line 7 at 10,000 the spouse needs nothing and line 12 is asked to be confirmed.
TEST(AdjSch2, SpouseAdjustedTaxableIncome)
{
    for (auto [taxInc, line12, line13] : {std::tuple{20000.0, 3871.0, 8129.0}, std::tuple{10000.0, 0.0, 12000.0}}) {
        TaxData_Sch2 s;
        s.setCoupledReturn(true);
        s.m_bCanClaim = true;
        s.fld_35200 = 7000.0;
        s.fld_355 = 2000.0;
        s.fld_360 = 3000.0;
        s.fld_tax_inc = taxInc;
        s.fld_SpF30000 = 16129.0;
        s.Calculate01();
        EXPECT_NEAR(s.fld_5.value, 12000.0, kTol);
        EXPECT_NEAR(s.fld_351.value, line12, kTol);
        EXPECT_NEAR(s.fld_after_351.value, line13, kTol);
        std::vector<CString> w = messagesOf(s, true);
        if (line12 == 0.0) {
            ASSERT_EQ(w.size(), 1u);
            EXPECT_STREQ(w[0].c_str(),
                         "Please confirm field 36100 of Federal Schedule 2, Spouse Adjusted Taxable Income, is zero.");
        } else {
            EXPECT_TRUE(w.empty());
        }
    }
}

TEST(AdjSch2, ValidationBeforeTheLimitsApply)
{
    TaxData_Sch2 s;
    s.fld_355 = 2000.008;  // above by less than 0.009: no message
    s.fld_357 = 0.0;
    s.fld_360 = 5000.0;
    EXPECT_TRUE(messagesOf(s, false).empty());

    s.fld_355 = 2000.5;
    s.fld_357 = 100.0;
    s.fld_360 = 5000.5;
    std::list<CString> list;
    EXPECT_EQ(s.Validate(0, list), 3);
    std::vector<CString> m(list.begin(), list.end());
    EXPECT_STREQ(m[0].c_str(), "Field 35500 (pension income amount) cannot exceed $2,000.");
    EXPECT_STREQ(m[1].c_str(), "Please confirm that CRA already has your spouse's approved Form T2201 on your account.");
    EXPECT_STREQ(m[2].c_str(), "Line 360 cannot be greater than $5,000.");

    s.fld_bSpouseHasT2201 = true;
    s.m_bCanClaim = true;
    s.Calculate01();
    EXPECT_TRUE(messagesOf(s, false).empty());
}
