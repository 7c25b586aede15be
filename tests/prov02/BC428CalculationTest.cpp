// BC428: the tax on taxable income, the credits and Part C, worked by hand from the year's
// constants in the comments.
#include "BCTestSupport.h"
#include "DependantInfoStruct.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace bctest;

namespace {
constexpr double kCents = 1e-6;
}

TEST(BC428Calculation, TaxOnTaxableIncomeFromTheBracket)
{
    TaxData_BC_Tax bc;
    loadIncome(bc, 80000.0, 80000.0);
    runBCTax(bc);
    // 80000 lies in the second bracket: 49279 at 7.7 % over 2493.52.
    EXPECT_DOUBLE_EQ(bc.fld_basic_inc, 49279.0);
    EXPECT_DOUBLE_EQ(bc.fld_rate, 0.077);
    EXPECT_DOUBLE_EQ(bc.fld_base_tax, 2493.52);
    // 80000 - 49279 = 30721; x 0.077 = 2365.517; + 2493.52 = 4859.037.
    EXPECT_DOUBLE_EQ(bc.fld_margin_inc, 30721.0);
    EXPECT_NEAR(bc.fld_margin_tax, 2365.517, kCents);
    EXPECT_NEAR(bc.fld_total_tax, 4859.037, kCents);
    EXPECT_NEAR(bc.fld_total_tax_1, 4859.037, kCents);
}

TEST(BC428Calculation, BasicPersonalCreditAndTaxAtSixtyThousand)
{
    TaxData_BC_Tax bc;
    loadIncome(bc, 60000.0, 60000.0);
    runBCTax(bc);
    // 2493.52 + (60000 - 49279) x 0.077 = 3319.037; the credits: 12932 x 0.0506 = 654.3592;
    // no reduction above 40807: 2664.6778.
    EXPECT_DOUBLE_EQ(bc.fld_base_amount, 12932.0);
    EXPECT_NEAR(bc.fld_6150, 654.3592, kCents);
    EXPECT_DOUBLE_EQ(bc.fld_tax_reduction, 0.0);
    EXPECT_NEAR(bc.fld_bc_tax, 2664.6778, kCents);
}

TEST(BC428Calculation, SpouseAmountIsCapped)
{
    struct Case {
        double spouseIncome;
        double amount;
    } cases[] = {
        {1000.0, 11073.0},   // 12181 - 1000 = 11181, capped at 11073
        {-500.0, 11073.0},   // a negative income gives the base 12181, then the cap
        {13000.0, 0.0},      // 12181 - 13000 is negative
        {2000.0, 10181.0},   // under the cap
    };
    for (const Case& c : cases) {
        TaxData_BC_Tax bc;
        loadIncome(bc, 50000.0, 50000.0);
        bc.m_bSpouseAmountApplies = true;
        bc.fld_Spouse236FromT1 = c.spouseIncome;
        bc.CalculateBeforeS11();
        EXPECT_DOUBLE_EQ(bc.m_spouseBase, 12181.0) << c.spouseIncome;
        EXPECT_NEAR(bc.fld_spouse_amount, c.amount, kCents) << c.spouseIncome;
    }
    // Without the spouse amount applying, nothing.
    TaxData_BC_Tax bc;
    loadIncome(bc, 50000.0, 50000.0);
    bc.fld_spouse_amount = 999.0;
    bc.CalculateBeforeS11();
    EXPECT_DOUBLE_EQ(bc.fld_spouse_amount, 0.0);
}

TEST(BC428Calculation, PartYearResidentProratesByDays)
{
    TaxData_BC_Tax bc;
    loadIncome(bc, 20000.0, 20000.0);
    // 73 of 365 days resident (factor 0.2), not bankrupt (factor 1), basic days 73.
    bc.m_daysResident = 73.0;
    bc.m_daysBasic = 73.0;
    bc.m_daysBankrupt = 365.0;
    bc.m_bSpouseAmountApplies = true;
    bc.fld_Spouse236FromT1 = 0.0;
    bc.CalculateBeforeS11();
    // 12932 x 0.2 = 2586.4; the spouse base 12181 x 0.2 = 2436.2 is above the cap
    // 11073 x 0.2 = 2214.6.
    EXPECT_NEAR(bc.fld_base_amount, 2586.4, kCents);
    EXPECT_NEAR(bc.fld_spouse_amount, 2214.6, kCents);
}

TEST(BC428Calculation, NoDaysInTheYearProrateToNothingInsteadOfFailing)
{
    TaxData_BC_Tax bc;
    loadIncome(bc, 20000.0, 20000.0);
    bc.m_daysInYear = 0.0;
    runBCTax(bc);
    EXPECT_DOUBLE_EQ(bc.fld_base_amount, 0.0);
    EXPECT_TRUE(std::isfinite(bc.fld_bc_tax.value));
}

TEST(BC428Calculation, MedicalExpensesAboveTheFloor)
{
    TaxData_BC_Tax bc;
    loadIncome(bc, 100000.0, 100000.0);
    bc.fld_medexpense = 3000.0;
    runBCTax(bc);
    // 3 % of 100000 is 3000, capped at 2689; 3000 - 2689 = 311.
    EXPECT_DOUBLE_EQ(bc.fld_3PcntF23600, 3000.0);
    EXPECT_DOUBLE_EQ(bc.fld_after_5868, 2689.0);
    EXPECT_DOUBLE_EQ(bc.fld_before_5872, 311.0);
    EXPECT_DOUBLE_EQ(bc.fld_5876, 311.0);
}

TEST(BC428Calculation, DonationsCreditByTier)
{
    struct Case {
        double gifts, taxable, credit;
    } cases[] = {
        {150.0, 300000.0, 7.59},      // 150 x 0.0506
        {1200.0, 259000.0, 178.12},   // 10.12 + 1000 x 0.168
        {1200.0, 260329.0, 196.62},   // 10.12 + 500 x 0.168 + 500 x 0.205 (500 above 259829)
    };
    for (const Case& c : cases) {
        TaxData_BC_Tax bc;
        loadIncome(bc, c.taxable, c.taxable);
        bc.fld_Line16FromS9 = c.gifts;
        bc.CalculateLine5896ByWorkSheet();
        EXPECT_NEAR(bc.fld_5896, c.credit, kCents) << c.gifts << " at " << c.taxable;
    }
    // Qualifying farm gifts of 400: 25 % is 100.
    TaxData_BC_Tax bc;
    loadIncome(bc, 50000.0, 50000.0);
    bc.fld_5898a = 400.0;
    runBCTax(bc);
    EXPECT_DOUBLE_EQ(bc.fld_5898, 100.0);
}

TEST(BC428Calculation, PoliticalContributionCreditTiers)
{
    struct Case {
        double contribution, credit;
    } cases[] = {
        {100.0, 75.0},      // 75 % of 100
        {550.0, 300.0},     // 75 + 50 % of 450
        {1000.0, 449.985},  // 300 + 450 x 0.3333
        {1150.0, 499.98},   // 300 + 600 x 0.3333
        {1151.0, 500.0},    // the maximum
        {5000.0, 500.0},
    };
    for (const Case& c : cases) {
        TaxData_BC_Tax bc;
        bc.fld_6040 = c.contribution;
        bc.CalculateLine84ByWorkSheet();
        EXPECT_NEAR(bc.fld_polcredit, c.credit, kCents) << c.contribution;
    }
    // A negative entry is cleared and gives nothing.
    TaxData_BC_Tax bc;
    bc.fld_6040 = -20.0;
    bc.CalculateLine84ByWorkSheet();
    EXPECT_DOUBLE_EQ(bc.fld_6040, 0.0);
    EXPECT_DOUBLE_EQ(bc.fld_polcredit, 0.0);
}

TEST(BC428Calculation, TaxReductionOfLowIncomes)
{
    // Net income 30000: 30000 - 25020 = 4980; x 0.0356 = 177.288; 562 - 177.288 = 384.712.
    TaxData_BC_Tax low;
    loadIncome(low, 30000.0, 30000.0);
    runBCTax(low);
    EXPECT_DOUBLE_EQ(low.fld_before_app_rate, 4980.0);
    EXPECT_NEAR(low.fld_before_tax_reduction, 177.288, kCents);
    EXPECT_NEAR(low.fld_tax_reduction, 384.712, kCents);
    // At the income limit 40807 there is none.
    TaxData_BC_Tax limit;
    loadIncome(limit, 40807.0, 40807.0);
    runBCTax(limit);
    EXPECT_DOUBLE_EQ(limit.fld_tax_reduction, 0.0);
    // An emigrant gets none whatever the income.
    TaxData_BC_Tax emigrant;
    loadIncome(emigrant, 30000.0, 30000.0);
    emigrant.m_bEmigrant = true;
    runBCTax(emigrant);
    EXPECT_DOUBLE_EQ(emigrant.fld_tax_reduction, 0.0);
}

TEST(BC428Calculation, EmployeeInvestmentCreditsCapped)
{
    TaxData_BC_Tax bc;
    loadIncome(bc, 100000.0, 100000.0);
    bc.fld_6045 = 1500.0;
    bc.fld_6047 = 800.0;
    runBCTax(bc);
    EXPECT_DOUBLE_EQ(bc.fld_emp_inv_credit, 2000.0);
}

TEST(BC428Calculation, ANonResidentOfBritishColumbiaGetsNoResidentsLines)
{
    TaxData_BC_Tax bc;
    loadIncome(bc, 60000.0, 60000.0);
    bc.setMainTaxProvince(PROV_ON);
    bc.fld_5845 = 3000.0;
    bc.fld_pension_inc = 1000.0;
    bc.fld_ws_6152.SetDividends(1000.0, 1000.0);
    bc.fld_foreign_taxcredit = 50.0;
    runBCTax(bc);
    EXPECT_DOUBLE_EQ(bc.fld_5845, 0.0);
    EXPECT_DOUBLE_EQ(bc.fld_adoption, 0.0);
    EXPECT_DOUBLE_EQ(bc.fld_pension_inc, 0.0);
    EXPECT_DOUBLE_EQ(bc.fld_6152, 0.0);
    EXPECT_DOUBLE_EQ(bc.fld_t2203_DivCredit, 0.0);
    EXPECT_DOUBLE_EQ(bc.fld_foreign_taxcredit, 0.0);
}

TEST(BC428Calculation, MinimumTaxCarryoverAndAdditionalTax)
{
    TaxData_BC_Tax bc;
    loadIncome(bc, 60000.0, 60000.0);
    bc.fld_427FromS1 = 1000.0;
    bc.fld_fromT691 = 200.0;
    runBCTax(bc);
    // 1000 x 0.349 = 349 off the tax; 200 x 0.349 = 69.8 added:
    // 3319.037 - 654.3592 - 349 = 2315.6778; + 69.8 = 2385.4778.
    EXPECT_NEAR(bc.fld_6154, 349.0, kCents);
    EXPECT_NEAR(bc.fld_before_AMT, 2315.6778, kCents);
    EXPECT_NEAR(bc.getAmountForfld_t2036_4c(), 2315.6778, kCents);
    EXPECT_NEAR(bc.fld_minimum_tax, 69.8, kCents);
    EXPECT_NEAR(bc.fld_bc_tax, 2385.4778, kCents);
}

TEST(BC428Calculation, EligibleDependantDisabilityAndTransfers)
{
    DependantInfoStruct deps;
    deps.AllocData(1);
    deps.getDep(0)->fld_FirstName = "Cy";
    deps.getDep(0)->fld_DOB = QDate(2015, 5, 5);
    deps.getDep(0)->fld_NetIncome = 3000.0;
    TaxData_BC_Tax bc;
    bc.SetDepInfo(&deps);
    loadIncome(bc, 60000.0, 60000.0);
    // Eligible dependant: 12181 - 3000 = 9181, under the 11073 maximum.
    bc.fld_5816_dep.fld_DepIndex = 1;
    // Disability for self (an adult: no supplement): 9699.
    bc.fld_5844.fld_bClaim = true;
    // The child's disability amount transferred: 9699 + the supplement 5659 (no care costs).
    bc.fld_5848_dep1.fld_DepIndex = 1;
    // Tuition of a child designated 6000: 5000 at most.
    bc.fld_ws_58600.fld_Designated = 6000.0;
    runBCTax(bc);
    EXPECT_DOUBLE_EQ(bc.fld_dep_base_amt, 12181.0);
    EXPECT_DOUBLE_EQ(bc.fld_Dep236FromT1, 3000.0);
    EXPECT_DOUBLE_EQ(bc.fld_dep_amount, 9181.0);
    EXPECT_DOUBLE_EQ(bc.fld_disability, 9699.0);
    EXPECT_DOUBLE_EQ(bc.fld_disability_transfer, 15358.0);
    EXPECT_DOUBLE_EQ(bc.fld_5860, 5000.0);
    // Line 54: 12932 + 9181 + 9699 + 15358 + 5000 = 52170; x 5.06 % = 2639.802.
    EXPECT_DOUBLE_EQ(bc.fld_5880, 52170.0);
    EXPECT_NEAR(bc.fld_5884, 2639.802, kCents);
}
