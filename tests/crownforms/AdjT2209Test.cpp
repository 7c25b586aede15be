// Foreign tax credits (T2209 with the provincial T2036 part) and their line worksheets.
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_T2209_2036.h"
#include <gtest/gtest.h>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kTol = 1e-6;

// The records of one foreign-tax copy of the form.
std::vector<formtest::FiledRecord> filedRecords(CTaxData_Form& form, int index)
{
    NetfileGenObjParamStru param;
    param.t2209Index = index;
    return formtest::filedRecords(form, 1, param);
}

// Non-business tax and income as the worksheets hold them (slip part and entered part).
void setNonBusiness(TaxData_T2209_2036& t, double tax, double income)
{
    t.fld_ws431.fld_ws_1_fromslip = tax / 2.0;
    t.fld_ws431.fld_ws_1_other = tax / 2.0;
    t.fld_ws433.fld_ws_nbincome_fromslip = income;
}

} // namespace

// Tax of 300 on foreign property income of 1,000 with the box set: 15 % of 1,000 is 150, so 150
// of the tax leaves the credit and the income: line 1 = 150, line 43300 = 850.
TEST(AdjT2209, FifteenPercentRuleOnPropertyIncome)
{
    struct Case {
        bool box;
        double tax;
        double line1;
        double line43300;
        double excess;
    };
    const Case cases[] = {{true, 300.0, 150.0, 850.0, 150.0},
                          {false, 300.0, 300.0, 1000.0, 0.0},
                          {true, 100.0, 100.0, 1000.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        TaxData_T2209_2036 t;
        t.fld_bFromNonRealProperty = c.box;
        setNonBusiness(t, c.tax, 1000.0);
        t.Adjust15Percent();
        EXPECT_NEAR(t.fld_1.value, c.line1, kTol);
        EXPECT_NEAR(t.fld_2a.value, c.line43300, kTol);
        EXPECT_NEAR(t.m_excessNonBusiTax, c.excess, kTol);
        EXPECT_NEAR(t.fld_ws431.fld_nbtax_total.value, c.tax, kTol);
    }
}

// Foreign non-business income 10,000 and tax paid 2,500; net income 100,000 and basic federal
// tax 15,000. The credit is limited by the federal share of the foreign income:
//   line 2 = 10,000 / 100,000 x 15,000 = 1,500; line 3 = min(2,500, 1,500) = 1,500.
// The 1,000 left goes to the T2036: the provincial share with 6,000 of provincial tax is
//   10,000 / 100,000 x 6,000 = 600, so the provincial credit is min(1,000, 600) = 600.
TEST(AdjT2209, CreditLimitedByTheFederalShare)
{
    TaxData_T2209_2036 t;
    t.fld_Country = "Portugal";
    setNonBusiness(t, 2500.0, 10000.0);
    t.Adjust15Percent();
    t.SetFederalInputs(100000.0, 15000.0, 15000.0, 15000.0);
    ASSERT_EQ(t.Calculate01(), 0);
    EXPECT_NEAR(t.fld_2b.value, 100000.0, kTol);
    EXPECT_NEAR(t.fld_5b.value, 100000.0, kTol);
    EXPECT_NEAR(t.fld_2.value, 1500.0, kTol);
    EXPECT_NEAR(t.fld_3.value, 1500.0, kTol);
    EXPECT_EQ(t.fld_ForeignBusiTC.value, 0.0);
    EXPECT_EQ(t.fld_8a.value, 0.0);
    EXPECT_NEAR(t.fld_ForeignTC.value, 1500.0, kTol);

    t.SetT2036Inputs(false, 0.0);
    t.fld_t2036_4c = 6000.0;
    ASSERT_EQ(t.CalculateT2036Part(), 0);
    EXPECT_STREQ(t.fld_t2036_Country.value.c_str(), "Portugal");
    EXPECT_NEAR(t.fld_t2036_1.value, 2500.0, kTol);
    EXPECT_NEAR(t.fld_t2036_2.value, 1500.0, kTol);
    EXPECT_NEAR(t.fld_t2036_3.value, 1000.0, kTol);
    EXPECT_NEAR(t.fld_t2036_4.value, 600.0, kTol);
    EXPECT_NEAR(t.fld_t2036_5.value, 600.0, kTol);
}

// Tax paid below the share is credited whole; neither line 3 nor line 12 passes the basic
// federal tax, even when line 2's base is larger (it holds the surtax too).
TEST(AdjT2209, CreditWithinTaxPaidAndBasicFederalTax)
{
    struct Case {
        double tax;
        double basicFederalTax;
        double base;
        double line3;
    };
    for (const Case& c : {Case{1000.0, 15000.0, 15000.0, 1000.0}, Case{2500.0, 1000.0, 22200.0, 1000.0}}) {
        TaxData_T2209_2036 t;
        setNonBusiness(t, c.tax, 10000.0);
        t.Adjust15Percent();
        t.SetFederalInputs(100000.0, c.basicFederalTax, c.base, c.base);
        t.Calculate01();
        EXPECT_NEAR(t.fld_3.value, c.line3, kTol);
        EXPECT_NEAR(t.fld_ForeignTC.value, c.line3, kTol);
    }
}

// Business income 20,000 with 3,000 of tax beside the non-business case above:
//   line 5 = 20,000 / 100,000 x 15,000 = 3,000; line 7 = 3,000; line 8 = 15,000 + 0;
//   line 10 = 15,000 - 1,500 = 13,500; line 11 = min(3,000, 3,000, 13,500) = 3,000;
//   line 12 = 3,000 + 1,500 = 4,500, or the basic federal tax of 4,000 when that is lower.
TEST(AdjT2209, BusinessIncomeCredit)
{
    for (auto [basicFederalTax, line12] : {std::pair{15000.0, 4500.0}, std::pair{4000.0, 4000.0}}) {
        TaxData_T2209_2036 t;
        setNonBusiness(t, 2500.0, 10000.0);
        t.fld_ws_434.fld_ws_4_other = 3000.0;
        t.fld_ws_439.fld_ws_bsincome_fromslip = 12000.0;
        t.fld_ws_439.fld_ws_bsincome_other = 8000.0;
        t.Adjust15Percent();
        t.SetFederalInputs(100000.0, basicFederalTax, 15000.0, 15000.0);
        t.Calculate01();
        EXPECT_NEAR(t.fld_4.value, 3000.0, kTol);
        EXPECT_NEAR(t.fld_5a.value, 20000.0, kTol);
        EXPECT_NEAR(t.fld_5.value, 3000.0, kTol);
        EXPECT_NEAR(t.fld_7.value, 3000.0, kTol);
        EXPECT_NEAR(t.fld_8a.value, 15000.0, kTol);
        EXPECT_NEAR(t.fld_8.value, std::min(1500.0, basicFederalTax), kTol);
        EXPECT_NEAR(t.fld_ForeignBusiTC.value, 3000.0, kTol);
        EXPECT_NEAR(t.fld_ForeignTC.value, line12, kTol);
    }
}

TEST(AdjT2209, NoBusinessAmountsLeaveLines8To11AtZero)
{
    TaxData_T2209_2036 t;
    t.fld_ws_434.fld_ws_4_other = -200.0;  // a negative total is not carried
    t.fld_ws_439.fld_ws_bsincome_other = -5000.0;
    t.fld_8 = 9.0;
    t.fld_line10 = 9.0;
    t.SetFederalInputs(100000.0, 15000.0, 15000.0, 15000.0);
    t.Calculate01();
    EXPECT_EQ(t.fld_4.value, 0.0);
    EXPECT_EQ(t.fld_5a.value, 0.0);
    EXPECT_EQ(t.fld_8.value, 0.0);
    EXPECT_EQ(t.fld_8a.value, 0.0);
    EXPECT_EQ(t.fld_line10.value, 0.0);
    EXPECT_EQ(t.fld_ForeignBusiTC.value, 0.0);
}

TEST(AdjT2209, OverwrittenNetIncomeAndNegativeBasesStay)
{
    TaxData_T2209_2036 t;
    t.fld_overwrite_2b = true;
    t.fld_2b = 50000.0;
    t.SetFederalInputs(100000.0, 100.0, -20.0, -30.0);
    EXPECT_EQ(t.fld_2b.value, 50000.0);
    EXPECT_EQ(t.fld_5b.value, 50000.0);
    EXPECT_EQ(t.fld_2c.value, 0.0);
    EXPECT_EQ(t.fld_5c.value, 0.0);
    EXPECT_EQ(t.m_basicFederalTax, 100.0);
}

// A zero net income gives no share rather than a division by zero.
TEST(AdjT2209, ZeroNetIncomeGivesNoCredit)
{
    TaxData_T2209_2036 t;
    setNonBusiness(t, 500.0, 1000.0);
    t.Adjust15Percent();
    t.SetFederalInputs(0.0, 15000.0, 15000.0, 15000.0);
    t.Calculate01();
    EXPECT_EQ(t.fld_2.value, 0.0);
    EXPECT_EQ(t.fld_3.value, 0.0);
    t.SetT2036Inputs(false, 0.0);
    t.fld_t2036_4c = 3000.0;
    t.CalculateT2036Part();
    EXPECT_EQ(t.fld_t2036_4.value, 0.0);
    EXPECT_EQ(t.fld_t2036_5.value, 0.0);
}

// A special foreign tax credit of the minimum tax above the tax paid leaves nothing for the
// province; the provincial credit never turns negative.
TEST(AdjT2209, ProvincialCreditIsNeverNegative)
{
    TaxData_T2209_2036 t;
    setNonBusiness(t, 500.0, 10000.0);
    t.Adjust15Percent();
    t.SetFederalInputs(100000.0, 15000.0, 15000.0, 15000.0);
    t.Calculate01();
    t.SetT2036Inputs(true, 800.0);
    EXPECT_EQ(t.fld_t2036_2.value, 800.0);
    t.fld_t2036_4c = 6000.0;
    t.CalculateT2036Part();
    EXPECT_EQ(t.fld_t2036_3.value, 0.0);
    EXPECT_EQ(t.fld_t2036_5.value, 0.0);

    t.fld_t2036_4c = -50.0;
    t.CalculateT2036Part();
    EXPECT_EQ(t.fld_t2036_4c.value, 0.0);
    EXPECT_EQ(t.fld_t2036_5.value, 0.0);
}

// Three forms file their own codes; income below one dollar beside tax is filed as 1.
TEST(AdjT2209, FilingCodesOfTheFirstThreeForms)
{
    TaxData_T2209_2036 t;
    t.fld_1 = 10.0;
    t.fld_2a = 0.5;
    t.fld_4 = 1234.5;
    t.fld_5a = 8000.4;
    using Records = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(filedRecords(t, 0), (Records{{52770, "10.00"}, {52730, "1"}, {52760, "1234.50"}, {52800, "8000"}}));
    EXPECT_EQ(filedRecords(t, 1), (Records{{52780, "10.00"}, {52740, "1"}, {52830, "1234.50"}, {52810, "8000"}}));
    EXPECT_EQ(filedRecords(t, 2), (Records{{52790, "10.00"}, {52750, "1"}, {52840, "1234.50"}, {52820, "8000"}}));
    // A fourth form would reuse the first form's codes; the walk refuses it and so does the form.
    EXPECT_TRUE(filedRecords(t, 3).empty());

    TaxData_T2209_2036 u;
    u.fld_2a = 2500.0;
    EXPECT_EQ(filedRecords(u, 0), (Records{{52770, "0.00"}, {52760, "0.00"}}));
}

TEST(AdjT2209, IncomeAndTaxGoTogether)
{
    const char* nonBusiness = "Please enter both foreign non-business income and its tax paid.";
    const char* business = "Please enter both foreign business income and its tax paid.";
    TaxData_T2209_2036 t;
    EXPECT_TRUE(formtest::validationMessages(t).empty());
    t.fld_1 = 100.0;
    t.fld_5a = 2000.0;
    EXPECT_EQ(formtest::validationMessages(t), (std::vector<CString>{nonBusiness, business}));
    // Income taken out by the 15 % rule still counts as income.
    t.fld_2a = 0.0;
    t.m_excessNonBusiTax = 40.0;
    t.fld_4 = 300.0;
    EXPECT_TRUE(formtest::validationMessages(t).empty());
}

TEST(AdjT2209, WorksheetTotals)
{
    DataWST2209F433 income;
    income.fld_ws_nbincome_fromslip = 100.0;
    income.fld_ws_nbincome_other = -400.0;
    income.Calculate();
    EXPECT_EQ(income.fld_nbincome_total.value, 0.0);

    DataWST2209F431 tax;
    tax.fld_ws_1_fromslip = 100.0;
    tax.fld_ws_1_other = -400.0;
    tax.Calculate();
    EXPECT_EQ(tax.fld_nbtax_total.value, -300.0);
}
