// Federal credits, the tax on taxable income, basic federal tax and the non-resident surtax of
// the return form, against figures worked by hand from the 2025 constants.
#include "DependantInfoStruct.h"
#include "TaxData_T1New.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr double kCents = 1e-6;

// A full year in Canada, with the net income for credits and the taxable income given.
std::unique_ptr<TaxData_T1New> fullYearReturn(int jurisdiction, double netIncome)
{
    auto t1 = std::make_unique<TaxData_T1New>();
    t1->setMainTaxProvince(jurisdiction);
    t1->m_dDaysInTaxYear = 365.0;
    t1->m_dDaysInCanada = 365.0;
    t1->m_dReturnDays = 365.0;
    t1->m_dProrationDays = 365.0;
    t1->m_dAdjNetIncome = netIncome;
    t1->fld_T1F23600 = netIncome;
    t1->fld_T1F260 = netIncome;
    return t1;
}

// The federal steps of stage 4 in the calculation's order, with Schedule B's allowed credits.
void runFederalSteps(TaxData_T1New& t1, double allowedCredits)
{
    t1.CalculateLine314ByWorkSheet();
    t1.CalculateField338AndField410_414();
    t1.CalculateField350();
    t1.CalculateFedTax1stStep();
    t1.CalculateField404();
    t1.m_dAllowedNonRefCredits = allowedCredits;
    t1.CalculateField429AndNonResiSurTax();
    t1.CalculateField406();
    t1.CalculateField417(false);
    t1.CalculateFedTax();
}
} // namespace

TEST(T1CalcFederalTax, TaxOnTaxableIncomeChartsOneColumn)
{
    struct Case {
        double income;
        int column;  // 1 to 5
        double threshold, rate, aboveThreshold, tax;
    };
    const Case cases[] = {
        // 10000 × 0.145 = 1450
        {10000.0, 1, 0.0, 0.145, 10000.0, 1450.0},
        // at the first threshold, still the first level: 57375 × 0.145 = 8319.375
        {57375.0, 1, 0.0, 0.145, 57375.0, 8319.375},
        // (57376 − 57375) × 0.205 + 8319.38 = 8319.585
        {57376.0, 2, 57375.0, 0.205, 1.0, 8319.585},
        // (60000 − 57375) × 0.205 + 8319.38 = 538.125 + 8319.38 = 8857.505
        {60000.0, 2, 57375.0, 0.205, 2625.0, 8857.505},
        // (114750 − 57375) × 0.205 + 8319.38 = 11761.875 + 8319.38 = 20081.255
        {114750.0, 2, 57375.0, 0.205, 57375.0, 20081.255},
        // (150000 − 114750) × 0.26 + 20081.25 = 9165 + 20081.25 = 29246.25
        {150000.0, 3, 114750.0, 0.26, 35250.0, 29246.25},
        // (177882 − 114750) × 0.26 + 20081.25 = 16414.32 + 20081.25 = 36495.57
        {177882.0, 3, 114750.0, 0.26, 63132.0, 36495.57},
        // (200000 − 177882) × 0.29 + 36495.57 = 6414.22 + 36495.57 = 42909.79
        {200000.0, 4, 177882.0, 0.29, 22118.0, 42909.79},
        // (253414 − 177882) × 0.29 + 36495.57 = 21904.28 + 36495.57 = 58399.85
        {253414.0, 4, 177882.0, 0.29, 75532.0, 58399.85},
        // (300000 − 253414) × 0.33 + 58399.85 = 15373.38 + 58399.85 = 73773.23
        {300000.0, 5, 253414.0, 0.33, 46586.0, 73773.23},
    };
    for (const Case& c : cases) {
        auto t1 = fullYearReturn(PROV_NR14, c.income);
        t1->privCalcFedTaxRaw();
        EXPECT_DOUBLE_EQ(t1->fld_fedtax_baseamt, c.threshold) << c.income;
        EXPECT_DOUBLE_EQ(t1->fld_fedtax_rate, c.rate) << c.income;
        EXPECT_NEAR(t1->fld_after_baseamt, c.aboveThreshold, kCents) << c.income;
        EXPECT_NEAR(t1->fld_after_basetax, c.tax, kCents) << c.income;
        CFloatField* col33[] = {&t1->fld_33_1, &t1->fld_33_2, &t1->fld_33_3, &t1->fld_33_4, &t1->fld_33_5};
        CFloatField* col35[] = {&t1->fld_35_1, &t1->fld_35_2, &t1->fld_35_3, &t1->fld_35_4, &t1->fld_35_5};
        CFloatField* col39[] = {&t1->fld_39_1, &t1->fld_39_2, &t1->fld_39_3, &t1->fld_39_4, &t1->fld_39_5};
        for (int i = 0; i < 5; ++i) {
            const bool mine = i + 1 == c.column;
            EXPECT_DOUBLE_EQ(*col33[i], mine ? c.income : 0.0) << c.income << " column " << i + 1;
            EXPECT_NEAR(*col35[i], mine ? c.aboveThreshold : 0.0, kCents) << c.income << " column " << i + 1;
            EXPECT_NEAR(*col39[i], mine ? c.tax : 0.0, kCents) << c.income << " column " << i + 1;
        }
    }
}

TEST(T1CalcFederalTax, ChartIsClearedBeforeEachCalculation)
{
    auto t1 = fullYearReturn(PROV_NR14, 300000.0);
    t1->privCalcFedTaxRaw();
    t1->fld_T1F260 = 10000.0;
    t1->privCalcFedTaxRaw();
    EXPECT_DOUBLE_EQ(t1->fld_33_5, 0.0);
    EXPECT_DOUBLE_EQ(t1->fld_39_5, 0.0);
    EXPECT_DOUBLE_EQ(t1->fld_33_1, 10000.0);
}

TEST(T1CalcFederalTax, Section217ReturnIsTaxedOnNetWorldIncomeWhenLarger)
{
    struct Case {
        int jurisdiction;
        double taxable, netWorld, taxedOn, tax;
    };
    const Case cases[] = {
        // code 16, world income larger: (60000 − 57375) × 0.205 + 8319.38 = 8857.505
        {PROV_NR16, 10000.0, 60000.0, 60000.0, 8857.505},
        // code 16, world income smaller: taxable income stays, 10000 × 0.145
        {PROV_NR16, 10000.0, 5000.0, 10000.0, 1450.0},
        // code 14 never uses the world income: 10000 × 0.145
        {PROV_NR14, 10000.0, 60000.0, 10000.0, 1450.0},
    };
    for (const Case& c : cases) {
        auto t1 = fullYearReturn(c.jurisdiction, c.taxable);
        t1->m_dNetWorldIncome = c.netWorld;
        t1->privCalcFedTaxRaw();
        EXPECT_DOUBLE_EQ(t1->fld_T1F260, c.taxedOn) << c.jurisdiction;
        EXPECT_NEAR(t1->fld_after_basetax, c.tax, kCents) << c.jurisdiction;
    }
}

TEST(T1CalcFederalTax, BasicPersonalAmountByNetIncome)
{
    struct Case {
        double netIncome, amount;
    };
    const Case cases[] = {
        {177881.0, 16129.0},  // below the phase-out
        // at the start of the phase-out: 14538 + (1591 − 1591 × 0 / 75532) = 16129
        {177882.0, 16129.0},
        // 14538 + 1591 − 1591 × (200000 − 177882) / 75532 = 14538 + 1591 − 465.891781 = 15663.108219
        {200000.0, 15663.108219},
        // half-way: 14538 + 1591 − 1591 × 37766 / 75532 = 14538 + 795.5
        {215648.0, 15333.5},
        // at the end of the phase-out and beyond: 14538
        {253414.0, 14538.0},
        {400000.0, 14538.0},
    };
    for (const Case& c : cases) {
        auto t1 = fullYearReturn(PROV_NR14, c.netIncome);
        t1->CalculateLine300ByWorkSheet();
        EXPECT_NEAR(t1->m_dBasicPersonalAmount, c.amount, 1e-6) << c.netIncome;
        EXPECT_NEAR(t1->fld_300, c.amount, 1e-6) << c.netIncome;
    }
    // 200000 to the cent: 15663.11
    auto t1 = fullYearReturn(PROV_NR14, 200000.0);
    t1->CalculateLine300ByWorkSheet();
    EXPECT_NEAR(t1->fld_300, 15663.11, 0.005);
}

TEST(T1CalcFederalTax, BasicPersonalAmountProratedByDays)
{
    auto t1 = fullYearReturn(PROV_NR14, 50000.0);
    t1->m_dProrationDays = 73.0;
    t1->CalculateLine300ByWorkSheet();
    // 16129 × 73 / 365 = 16129 × 0.2 = 3225.8
    EXPECT_DOUBLE_EQ(t1->m_dBasicPersonalAmount, 16129.0);
    EXPECT_NEAR(t1->fld_300, 3225.8, kCents);
}

TEST(T1CalcFederalTax, PoliticalContributionCredit)
{
    struct Case {
        double contributions, credit;
    };
    const Case cases[] = {
        {400.0, 300.0},          // 0.75 × 400
        {500.0, 350.0},          // 300 + 0.5 × (500 − 400)
        {750.0, 475.0},          // 300 + 0.5 × 350
        {1000.0, 558.325},       // 475 + 0.3333 × 250 = 475 + 83.325
        {1275.0, 649.9825},      // 475 + 0.3333 × 525 = 475 + 174.9825 (649.98)
        {1276.0, 650.0},         // above 1275: 650
        {-50.0, 0.0},            // negative contributions count as none
    };
    for (const Case& c : cases) {
        auto t1 = fullYearReturn(PROV_NR14, 50000.0);
        t1->fld_409 = c.contributions;
        t1->CalculateLine410ByWorkSheet();
        EXPECT_NEAR(t1->fld_410, c.credit, kCents) << c.contributions;
        EXPECT_NEAR(t1->m_fld410Credit, c.credit, kCents) << c.contributions;
    }
    auto negative = fullYearReturn(PROV_NR14, 50000.0);
    negative->fld_409 = -50.0;
    negative->CalculateLine410ByWorkSheet();
    EXPECT_DOUBLE_EQ(negative->fld_409, 0.0);
}

TEST(T1CalcFederalTax, PoliticalCreditWorkingAmountsOfTheBand)
{
    auto t1 = fullYearReturn(PROV_NR14, 50000.0);
    t1->fld_409 = 1000.0;
    t1->CalculateLine410ByWorkSheet();
    // third band: floor 750, 250 above it, rate 0.3333, product 83.325, base 475
    EXPECT_DOUBLE_EQ(t1->m_fld410BandFloor, 750.0);
    EXPECT_DOUBLE_EQ(t1->m_fld410AboveFloor, 250.0);
    EXPECT_DOUBLE_EQ(t1->m_fld410BandRate, 0.3333);
    EXPECT_NEAR(t1->m_fld410Product, 83.325, kCents);
    EXPECT_DOUBLE_EQ(t1->m_fld410BandBase, 475.0);
}

TEST(T1CalcFederalTax, LabourSponsoredCreditCappedAt750)
{
    struct Case {
        double invested, line41300, line41400;
    };
    const Case cases[] = {
        {4000.0, 4000.0, 600.0},   // 0.15 × 4000
        {5000.0, 5000.0, 750.0},   // 0.15 × 5000 = 750, the cap itself
        {6000.0, 6000.0, 750.0},   // 0.15 × 6000 = 900, capped
    };
    for (const Case& c : cases) {
        auto t1 = fullYearReturn(PROV_NR14, 50000.0);
        t1->fld_ws_41300.fld_413_other = c.invested;
        t1->CalculateFedTax1stStep();
        EXPECT_DOUBLE_EQ(t1->fld_413, c.line41300) << c.invested;
        EXPECT_NEAR(t1->fld_414, c.line41400, kCents) << c.invested;
    }
}

TEST(T1CalcFederalTax, AgeAmountFormula)
{
    // 9028 − 0.15 × (60000 − 45522) = 9028 − 2171.7
    EXPECT_NEAR(TaxData_T1New::CalculateAgeAmount(true, 60000.0, 365, 365, 9028.0, 45522.0, 0.15), 6856.3, kCents);
    // half a year: 9028 × 0.5 − 0.15 × (30000 − 45522 × 0.5) = 4514 − 0.15 × 7239 = 4514 − 1085.85
    EXPECT_NEAR(TaxData_T1New::CalculateAgeAmount(true, 30000.0, 365, 730, 9028.0, 45522.0, 0.15), 3428.15, kCents);
    // reduced below 0: 9028 − 0.15 × (200000 − 45522) < 0
    EXPECT_DOUBLE_EQ(TaxData_T1New::CalculateAgeAmount(true, 200000.0, 365, 365, 9028.0, 45522.0, 0.15), 0.0);
    EXPECT_DOUBLE_EQ(TaxData_T1New::CalculateAgeAmount(false, 10000.0, 365, 365, 9028.0, 45522.0, 0.15), 0.0);
}

TEST(T1CalcFederalTax, CreditAmountsOfAnEmployee)
{
    auto t1 = fullYearReturn(PROV_NR14, 60000.0);
    t1->fld_CAN_emp_amt = 60000.0;   // limited to 1471
    t1->fld_31205 = 600.0;           // limited to 484.12
    t1->fld_31270 = 12000.0;         // limited to 10000
    t1->fld_ws_b31220 = true;        // 6000
    t1->CalculateField338AndField410_414();
    EXPECT_DOUBLE_EQ(t1->fld_300, 16129.0);
    EXPECT_DOUBLE_EQ(t1->fld_CAN_emp_amt, 1471.0);
    EXPECT_DOUBLE_EQ(t1->fld_31205, 484.12);
    EXPECT_DOUBLE_EQ(t1->fld_31270, 10000.0);
    EXPECT_DOUBLE_EQ(t1->fld_31220, 6000.0);
    EXPECT_DOUBLE_EQ(t1->fld_31240, 0.0);
    // no birth date: no age amount
    EXPECT_DOUBLE_EQ(t1->fld_301, 0.0);
    // 31400 base: 484.12 + 6000 + 1471 + 10000 = 17955.12; 33500 = 16129 + 17955.12 = 34084.12
    EXPECT_NEAR(t1->fld_b4_31400, 17955.12, kCents);
    EXPECT_NEAR(t1->fld_335, 34084.12, kCents);
    // 33800 = 34084.12 × 0.145 = 4942.1974
    EXPECT_NEAR(t1->fld_338, 4942.1974, kCents);
}

TEST(T1CalcFederalTax, AgeAmountGoesToLine30100)
{
    auto t1 = fullYearReturn(PROV_NR14, 60000.0);
    t1->fld_DOB = QDate(1955, 4, 2);  // 70 at the end of 2025
    t1->CalculateField338AndField410_414();
    // 9028 − 0.15 × (60000 − 45522) = 6856.3
    EXPECT_NEAR(t1->fld_301, 6856.3, kCents);
}

TEST(T1CalcFederalTax, MedicalExpensesOfOtherDependants)
{
    struct Case {
        double expenses, dependantIncome, allowed;
    };
    const Case cases[] = {
        {5000.0, 50000.0, 3500.0},   // 5000 − min(0.03 × 50000, 2834) = 5000 − 1500
        {5000.0, 200000.0, 2166.0},  // 5000 − min(6000, 2834) = 5000 − 2834
        {1000.0, 50000.0, 0.0},      // 1000 − 1500 < 0
    };
    for (const Case& c : cases) {
        auto t1 = fullYearReturn(PROV_NR14, 60000.0);
        DependantInfoStruct deps;
        deps.AllocData(1);
        deps.getDep(0)->fld_FirstName = "Ada";
        deps.getDep(0)->fld_DOB = QDate(1950, 1, 1);  // an adult: line 33199
        deps.getDep(0)->fld_NetIncome = c.dependantIncome;
        t1->SetDepInfo(&deps);
        t1->m_MedExpInfo.dep(0)->fld_medexp = c.expenses;
        EXPECT_NEAR(t1->GetMedExpForLine331(0.03, 2834.0, 0.0), c.allowed, kCents) << c.dependantIncome;
        t1->CalculateField338AndField410_414();
        EXPECT_NEAR(t1->fld_33199, c.allowed, kCents) << c.dependantIncome;
        EXPECT_DOUBLE_EQ(t1->fld_33099, 0.0);
        t1->SetDepInfo(nullptr);
    }
}

TEST(T1CalcFederalTax, MedicalExpensesOfThePersonAndChildren)
{
    auto t1 = fullYearReturn(PROV_NR14, 60000.0);
    DependantInfoStruct deps;
    deps.AllocData(1);
    deps.getDep(0)->fld_FirstName = "Kit";
    deps.getDep(0)->fld_DOB = QDate(2015, 5, 5);  // 10: with the person's own on line 33099
    t1->SetDepInfo(&deps);
    t1->m_MedExpInfo.fld_medexp = 3000.0;
    t1->m_MedExpInfo.fld_medexp_attcare = 12000.0;  // limited to 10000
    t1->m_MedExpInfo.fld_medexp_van = 6000.0;       // limited to 5000
    t1->m_MedExpInfo.fld_medexp_move = 2500.0;      // limited to 2000
    t1->fld_ws_medexp_fromslip = 100.0;
    t1->m_MedExpInfo.dep(0)->fld_medexp = 400.0;
    t1->CalculateField338AndField410_414();
    // 3000 + 10000 + 5000 + 2000 + 100 + 400 = 20500
    EXPECT_NEAR(t1->fld_33099, 20500.0, kCents);
    // threshold: 3 % of 60000 = 1800 (below 2834); 33200 = 20500 − 1800
    EXPECT_NEAR(t1->fld_T1F23600_threshold, 1800.0, kCents);
    EXPECT_NEAR(t1->fld_330_a, 1800.0, kCents);
    EXPECT_NEAR(t1->fld_332, 18700.0, kCents);

    // the confirmed claim above the limits and a deceased person's higher limit
    auto unlimited = fullYearReturn(PROV_NR14, 60000.0);
    unlimited->m_MedExpInfo.fld_medexp_attcare = 25000.0;
    unlimited->m_MedExpInfo.fld_disabled_nodisablityclaim = 1;
    EXPECT_NEAR(unlimited->GetMedExpForLine330(), 25000.0, kCents);
    auto deceased = fullYearReturn(PROV_NR14, 60000.0);
    deceased->m_bDeceased = true;
    deceased->m_MedExpInfo.fld_medexp_attcare = 25000.0;
    EXPECT_NEAR(deceased->GetMedExpForLine330(), 20000.0, kCents);
}

TEST(T1CalcFederalTax, TopUpCreditAndLine35000)
{
    struct Case {
        double line33800, donationLowRate, topUp;
    };
    const Case cases[] = {
        {10000.0, 0.0, 57.98139},    // (10000 − 8319.38) × 0.0345 = 1680.62 × 0.0345
        {8000.0, 500.0, 6.23139},    // (8000 + 500 − 8319.38) × 0.0345 = 180.62 × 0.0345
        {2552.0, 0.0, 0.0},          // below the base: none
    };
    for (const Case& c : cases) {
        auto t1 = fullYearReturn(PROV_NR14, 60000.0);
        t1->fld_338 = c.line33800;
        t1->m_dDonationLowRateCredit = c.donationLowRate;
        t1->fld_349 = 100.0;
        t1->CalculateField350();
        EXPECT_NEAR(t1->fld_34990, c.topUp, kCents) << c.line33800;
        EXPECT_NEAR(t1->fld_350, c.line33800 + 100.0 + c.topUp, kCents) << c.line33800;
        EXPECT_DOUBLE_EQ(t1->fld_350Maybe, t1->fld_350) << c.line33800;
    }
}

TEST(T1CalcFederalTax, DividendCredit)
{
    struct Case {
        double line12000, line12010, credit;
    };
    const Case cases[] = {
        {1380.0, 0.0, 207.27324},     // 1380 × 0.150198
        {1150.0, 1150.0, 103.84615},  // 0 × 0.150198 + 1150 × 0.090301
    };
    for (const Case& c : cases) {
        auto t1 = fullYearReturn(PROV_ON, 60000.0);
        t1->fld_12000 = c.line12000;
        t1->fld_12010 = c.line12010;
        t1->CalculateField429AndNonResiSurTax();
        EXPECT_NEAR(t1->fld_40425, c.credit, kCents) << c.line12000;
    }
}

// A non-resident (code 14) whose credits are those Schedule B allows, and the same figures for
// a spouse resident in Ontario (code 9), who pays no surtax.
TEST(T1CalcFederalTax, NonResidentSurtaxAndNetFederalTax)
{
    struct Case {
        int jurisdiction;
        int residency;     // line 17700 answer
        bool section116;
        double allowed;    // Schedule B's allowed credits
        double line42900, surtax, line42000;
    };
    // Taxable income 60000: line 40400 = 8857.505. Line 35000 = (16129 + 1471) × 0.145 = 2552.
    const Case cases[] = {
        // code 14, Schedule B allows 1000 only: 42900 = 8857.505 − 1000 = 7857.505;
        // surtax 0.48 × 7857.505 = 3771.6024; 42000 = 7857.505 + 3771.6024 = 11629.1074
        {PROV_NR14, 0, false, 1000.0, 7857.505, 3771.6024, 11629.1074},
        // code 14, all of line 35000 allowed: 42900 = 8857.505 − 2552 = 6305.505;
        // surtax 0.48 × 6305.505 = 3026.6424; 42000 = 9332.1474
        {PROV_NR14, 2, false, 2552.0, 6305.505, 3026.6424, 9332.1474},
        // code 16 also takes Schedule B's credits
        {PROV_NR16, 0, false, 1000.0, 7857.505, 3771.6024, 11629.1074},
        // deemed non-resident electing under section 116: no surtax
        {PROV_NR14, 1, true, 1000.0, 7857.505, 0.0, 7857.505},
        // deemed non-resident without the election: surtax as usual
        {PROV_NR14, 1, false, 1000.0, 7857.505, 3771.6024, 11629.1074},
        // a code-9 spouse keeps line 35000 (Schedule B is not theirs) and pays no surtax:
        // 42900 = 8857.505 − 2552 = 6305.505 = 42000
        {PROV_ON, 0, false, 1000.0, 6305.505, 0.0, 6305.505},
        // a Yukon spouse (the highest provincial code) pays none either
        {PROV_YT, 0, false, 1000.0, 6305.505, 0.0, 6305.505},
    };
    for (const Case& c : cases) {
        auto t1 = fullYearReturn(c.jurisdiction, 60000.0);
        t1->fld_177 = c.residency;
        t1->fld_ws_NR_Section116 = c.section116;
        t1->fld_CAN_emp_amt = 60000.0;
        runFederalSteps(*t1, c.allowed);
        SCOPED_TRACE(testing::Message() << "code " << c.jurisdiction << " status " << c.residency);
        EXPECT_NEAR(t1->fld_338, 2552.0, kCents);
        EXPECT_NEAR(t1->fld_350, 2552.0, kCents);
        EXPECT_NEAR(t1->fld_40400, 8857.505, kCents);
        EXPECT_NEAR(t1->fld_429, c.line42900, kCents);
        EXPECT_NEAR(t1->fld_nonresi_surtax, c.surtax, kCents);
        EXPECT_NEAR(t1->fld_nonresi_surtax_after, c.line42900 + c.surtax, kCents);
        EXPECT_NEAR(t1->fld_406, c.line42000, kCents);
        EXPECT_NEAR(t1->fld_fedtax, c.line42000, kCents);
    }
}

TEST(T1CalcFederalTax, NonResidentWithoutBasicCredits)
{
    auto t1 = fullYearReturn(PROV_NR14, 60000.0);
    t1->fld_300 = 16129.0;
    t1->fld_338 = 2552.0;
    t1->fld_30499 = 2.0;
    t1->CalculateField338ForNonResident();
    t1->CalculateField350();
    t1->CalculateFedTax1stStep();
    t1->CalculateField404();
    t1->m_dAllowedNonRefCredits = 0.0;
    t1->CalculateField429AndNonResiSurTax();
    t1->CalculateField406();
    t1->CalculateField417(false);
    t1->CalculateFedTax();
    EXPECT_DOUBLE_EQ(t1->fld_300, 0.0);
    EXPECT_DOUBLE_EQ(t1->fld_30499, 0.0);
    EXPECT_DOUBLE_EQ(t1->fld_338, 0.0);
    // 42900 = 8857.505; surtax 0.48 × 8857.505 = 4251.6024; 42000 = 13109.1074
    EXPECT_NEAR(t1->fld_429, 8857.505, kCents);
    EXPECT_NEAR(t1->fld_nonresi_surtax, 4251.6024, kCents);
    EXPECT_NEAR(t1->fld_fedtax, 13109.1074, kCents);
}

TEST(T1CalcFederalTax, PoliticalCreditLimitedToFederalTaxWhenReported)
{
    auto t1 = fullYearReturn(PROV_NR14, 50000.0);
    t1->fld_406 = 200.0;
    t1->fld_410 = 300.0;
    t1->fld_412 = 10.0;
    t1->fld_414 = 20.0;
    t1->CalculateField417(false);
    EXPECT_DOUBLE_EQ(t1->m_dPoliticalCreditReported, 200.0);
    // 41600 = 300 + 10 + 20 = 330 (line 41000 in full); 41700 = 200 − 330, floored
    EXPECT_DOUBLE_EQ(t1->fld_41600, 330.0);
    EXPECT_DOUBLE_EQ(t1->fld_417, 0.0);
    t1->CalculateField417(true);
    EXPECT_DOUBLE_EQ(t1->m_dPoliticalCreditReported, 300.0);
}

TEST(T1CalcFederalTax, NetFederalTaxFromT1206AndTheForeignCredit)
{
    auto split = fullYearReturn(PROV_NR14, 50000.0);
    split->m_bT1206FedTax = true;
    split->m_dT1206FedTax = 4000.0;
    split->fld_418 = 150.0;
    split->fld_417 = 9999.0;
    split->CalculateFedTax();
    EXPECT_DOUBLE_EQ(split->fld_fedtax, 4150.0);  // 4000 + 150

    auto foreign = fullYearReturn(PROV_NR14, 50000.0);
    foreign->fld_417 = 5000.0;
    foreign->fld_nonresi_445 = 1200.0;
    foreign->fld_41500 = 300.0;
    foreign->CalculateFedTax();
    // 5000 − 1200 + 300
    EXPECT_DOUBLE_EQ(foreign->fld_nonresi_445_after, 3800.0);
    EXPECT_DOUBLE_EQ(foreign->fld_fedtax, 4100.0);

    // a resident spouse's return carries no non-resident credit
    auto resident = fullYearReturn(PROV_ON, 50000.0);
    resident->fld_417 = 5000.0;
    resident->fld_nonresi_445 = 1200.0;
    resident->CalculateFedTax();
    EXPECT_DOUBLE_EQ(resident->fld_nonresi_445, 0.0);
    EXPECT_DOUBLE_EQ(resident->fld_fedtax, 5000.0);
}

TEST(T1CalcFederalTax, LoggingCreditOnlyForBritishColumbiaAndQuebec)
{
    struct Case {
        int jurisdiction;
        double credit;
    };
    // income 10000, tax 900: min(0.066667 × 10000, 0.666667 × 900) = min(666.67, 600.0003)
    const Case cases[] = {{PROV_BC, 600.0003}, {PROV_QC, 600.0003}, {PROV_NR14, 0.0}, {PROV_ON, 0.0}};
    for (const Case& c : cases) {
        auto t1 = fullYearReturn(c.jurisdiction, 50000.0);
        t1->fld_ws_logging.fld_loggingincome = 10000.0;
        t1->fld_ws_logging.fld_loggingtax = 900.0;
        t1->fld_429 = 5000.0;
        t1->CalculateField406();
        EXPECT_NEAR(t1->fld_fed_loggingcredit, c.credit, kCents) << c.jurisdiction;
        if (c.credit == 0.0) {
            EXPECT_DOUBLE_EQ(t1->fld_ws_logging.fld_loggingincome, 0.0) << c.jurisdiction;
        }
    }
}

TEST(T1CalcFederalTax, IncomeThresholdsAppendAfterExistingValues)
{
    std::list<double> values = {1.0};
    TaxData_T1New::GetIncomeThresholds(values);
    const std::list<double> expected = {1.0, 57375.0, 114750.0, 177882.0, 253414.0};
    EXPECT_EQ(values, expected);
}
