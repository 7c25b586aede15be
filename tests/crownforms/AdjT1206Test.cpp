// Tax on split income (T1206): federal top rate 0.33, lowest rate 0.145, dividend credits
// 0.090301 (other than eligible) and 0.150198 (eligible); Ontario 0.2053, 0.0505, 0.1, 0.029863.
#include "FormTestSupport.h"
#include "TaxData_T1206New.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kTol = 1e-6;

using formtest::filedRecords;

// Private-corporation dividends 10,000 of which 4,000 other than eligible, other split
// income 1,000.
void fillSplitIncome(TaxData_T1206New& t, int province)
{
    t.setMainTaxProvince(province);
    t.fld_6835 = 10000.0;
    t.fld_6834 = 4000.0;
    t.fld_other_split_income = 1000.0;
    t.fld_NetInc = 50000.0;
}

} // namespace

//   line 4  = 10,000 + 1,000                         = 11,000
//   line 6  = 11,000 + 50,000                        = 61,000
//   line 8  = 11,000 x 0.33                          =  3,630
//   line 8A = 3,630 / 0.145                          = 25,034.48...
//   line 19 = 4,000 x 0.090301                       =    361.204
//   line 18 = 10,000 - 4,000 = 6,000; line 20 = 6,000 x 0.150198 = 901.188
//   line 21 = 1,262.392; line 22 = 3,630 - 1,262.392 =  2,367.608
TEST(AdjT1206, SplitIncomeTax)
{
    TaxData_T1206New t;
    fillSplitIncome(t, 14);
    ASSERT_EQ(t.CalculateTOSI(), 0);
    EXPECT_NEAR(t.fld_6836.value, 11000.0, kTol);
    EXPECT_NEAR(t.fld_TOSIAdjInc.value, 61000.0, kTol);
    EXPECT_NEAR(t.fld_TotalSplitIncome.value, 11000.0, kTol);
    EXPECT_NEAR(t.fld_taxonsplitincome.value, 3630.0, kTol);
    EXPECT_NEAR(t.fld_TOSITaxInc.value, 3630.0 / 0.145, kTol);
    EXPECT_NEAR(t.fld_TOSITaxInc.value, 25034.48, 0.005);
    EXPECT_NEAR(t.fld_noneligible_credit.value, 361.204, kTol);
    EXPECT_NEAR(t.fld_eligible_dividend.value, 6000.0, kTol);
    EXPECT_NEAR(t.fld_eligible_credit.value, 901.188, kTol);
    EXPECT_NEAR(t.fld_total_credit.value, 1262.392, kTol);
    EXPECT_NEAR(t.fld_tax_aftercredit.value, 2367.608, kTol);
    // A non-resident has no provincial rates.
    for (CFloatField* f : {&t.fld_prov_taxrate, &t.fld_prov_splittax_b4_credit, &t.fld_Temp32Rate,
                           &t.fld_ProvTOSITaxInc})
        EXPECT_EQ(f->value, 0.0) << f->name().c_str();
    t.CalculateProvincial();
    for (CFloatField* f : {&t.fld_ProvDTCRate, &t.fld_eligible_prov_credit_rate, &t.fld_noneligible_prov_credit_rate})
        EXPECT_EQ(f->value, 0.0) << f->name().c_str();
}

// The disability amounts reduce the tax: (10,138 + 0) x 0.145 = 1,470.01;
// line 15 = 3,630 + 100 (line 41500) - 1,470.01 = 2,259.99; line 22 = 2,259.99 - 1,262.392 = 997.598.
TEST(AdjT1206, DisabilityCreditAndLine41500)
{
    TaxData_T1206New t;
    fillSplitIncome(t, 14);
    t.fld_F316Sch1 = 10138.0;
    t.fld_F41500 = 100.0;
    t.CalculateTOSI();
    EXPECT_NEAR(t.fld_AfterF41500.value, 3730.0, kTol);
    EXPECT_NEAR(t.fld_DisaCredit.value, 1470.01, kTol);
    EXPECT_NEAR(t.fld_AfterDisaCredit.value, 2259.99, kTol);
    EXPECT_NEAR(t.fld_tax_aftercredit.value, 997.598, kTol);
}

TEST(AdjT1206, OtherThanEligibleDividendsWithinTheDividends)
{
    TaxData_T1206New t;
    t.fld_6835 = 3000.0;
    t.fld_6834 = 5000.0;
    t.CalculateTOSI();
    EXPECT_EQ(t.fld_6834.value, 3000.0);
    EXPECT_EQ(t.fld_eligible_dividend.value, 0.0);
}

// Ontario: line 33 = 11,000 x 0.2053 = 2,258.30; line 33C = 2,258.30 / 0.0505 = 44,718.81...;
// disability amount 10,000: 505 of credit, line 39 = 1,753.30; line 42 = 6,000 x 0.1 = 600;
// line 45 = 4,000 x 0.029863 = 119.452; line 47 = 1,753.30 - 719.452 = 1,033.848.
TEST(AdjT1206, ProvincialTaxOfAnOntarioResident)
{
    struct Case {
        double line51;
        double line52;
    };
    for (const Case& c : {Case{800.0, 1033.848}, Case{2000.0, 2000.0}}) {
        TaxData_T1206New t;
        fillSplitIncome(t, 9);
        t.CalculateTOSI();
        EXPECT_NEAR(t.fld_prov_taxrate.value, 0.2053, kTol);
        EXPECT_NEAR(t.fld_prov_splittax_b4_credit.value, 2258.30, kTol);
        EXPECT_NEAR(t.fld_ProvTOSITaxInc.value, 2258.30 / 0.0505, kTol);
        EXPECT_NEAR(t.fld_ProvTOSITaxInc.value, 44718.81, 0.005);
        t.fld_F5844 = 10000.0;
        t.fld_linefrom_provtax = c.line51;
        ASSERT_EQ(t.CalculateProvincial(), 0);
        EXPECT_NEAR(t.fld_ProvDisaCredit.value, 505.0, kTol);
        EXPECT_NEAR(t.fld_ProvAfterDisaCredit.value, 1753.30, kTol);
        EXPECT_NEAR(t.fld_eligible_prov_credit.value, 600.0, kTol);
        EXPECT_NEAR(t.fld_noneligible_prov_credit.value, 119.452, kTol);
        EXPECT_NEAR(t.fld_prov_splitax_aftercredit.value, 1033.848, kTol);
        EXPECT_NEAR(t.fld_prov_splitax.value, c.line52, kTol);
    }
}

// Foreign part 2,000 of 8,000 foreign income and a federal foreign tax credit of 1,200:
// line 23 = 0.25 x 1,200 = 300; line 24 = 2,367.608 - 300 = 2,067.608. The return's own tax
// (line 40600 less 41600, plus 41500) takes over when larger.
TEST(AdjT1206, FederalTaxAfterTheForeignTaxCredit)
{
    struct Case {
        double line40600;
        double line41600;
        double fedSplitTax;
    };
    for (const Case& c : {Case{9000.0, 500.0, 8500.0}, Case{1000.0, 500.0, 2067.608}, Case{100.0, 500.0, 2067.608}}) {
        SCOPED_TRACE(c.line40600);
        TaxData_T1206New t;
        fillSplitIncome(t, 14);
        t.fld_6837 = 2000.0;
        t.fld_6838 = 8000.0;
        t.CalculateTOSI();
        t.fld_F405Sch1 = 1200.0;
        t.fld_F406_S1 = c.line40600;
        t.fld_F416_S1 = c.line41600;
        ASSERT_EQ(t.CalculateFederal(), 0);
        EXPECT_NEAR(t.fld_ws_7a.value, 0.25, kTol);
        EXPECT_NEAR(t.fld_foreign_credit.value, 300.0, kTol);
        EXPECT_NEAR(t.fld_tax_afterforeigncredit.value, 2067.608, kTol);
        EXPECT_NEAR(t.fld_fed_split_tax.value, c.fedSplitTax, kTol);
    }
}

TEST(AdjT1206, ForeignShareRatio)
{
    TaxData_T1206New t;
    t.fld_6837 = 1000.0;
    t.fld_6838 = 500.0;
    t.CalculateFederal();
    EXPECT_EQ(t.fld_6838.value, 1000.0);
    EXPECT_EQ(t.fld_ws_7a.value, 1.0);

    TaxData_T1206New z;
    z.CalculateFederal();
    EXPECT_EQ(z.fld_ws_7a.value, 0.0);
}

// Lines a and b follow lines 68370 and 68380; an override may only lower them. A provincial
// foreign tax credit above line 47 leaves line 50 at 0 and line 51 decides.
TEST(AdjT1206, ProvincialForeignTaxCredit)
{
    TaxData_T1206New t;
    fillSplitIncome(t, 9);
    t.fld_6837 = 2000.0;
    t.fld_6838 = 8000.0;
    t.CalculateTOSI();
    t.fld_6837_1_overwrite = true;
    t.fld_6837_1 = 2500.0;  // above line 68370: reset
    t.fld_6838_1_overwrite = true;
    t.fld_6838_1 = 4000.0;  // below line 68380: stays
    t.fld_20_a = 400.0;
    t.CalculateProvincial();
    EXPECT_EQ(t.fld_6837_1.value, 2000.0);
    EXPECT_EQ(t.fld_6838_1.value, 4000.0);
    // 0.5 x 400 = 200 off line 47 (2,258.30 - 719.452 = 1,538.848).
    EXPECT_NEAR(t.fld_prov_foreigncredit.value, 200.0, kTol);
    EXPECT_NEAR(t.fld_prov_splittax_afterforeigncredit.value, 1338.848, kTol);

    t.fld_20_a = 10000.0;
    t.fld_linefrom_provtax = 700.0;
    t.CalculateProvincial();
    EXPECT_EQ(t.fld_prov_splittax_afterforeigncredit.value, 0.0);
    EXPECT_EQ(t.fld_prov_splitax.value, 700.0);
}

TEST(AdjT1206, RatesByJurisdiction)
{
    EXPECT_EQ(TaxData_T1206New::provincialRates(1).top, 0.15);
    EXPECT_EQ(TaxData_T1206New::provincialRates(13).otherCredit, 0.0067);
    for (int code : {0, 11, 14, 15, 16, -1})
        EXPECT_EQ(TaxData_T1206New::provincialRates(code).lowest, 0.0) << code;
}

TEST(AdjT1206, WritesItsFiveRecords)
{
    TaxData_T1206New t;
    fillSplitIncome(t, 14);
    t.fld_6837 = 2000.4;
    t.fld_6838 = 8000.5;
    t.CalculateTOSI();
    const std::vector<std::pair<int, std::string>> expected = {
        {68330, "10000"}, {68340, "4000"}, {68360, "11000"}, {68370, "2000"}, {68380, "8001"}};
    EXPECT_EQ(filedRecords(t), expected);
}
