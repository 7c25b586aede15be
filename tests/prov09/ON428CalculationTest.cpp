#include "DependantInfoStruct.h"
#include "OntarioTestSupport.h"
#include "TaxData_ON_Tax.h"
#include <gtest/gtest.h>

using namespace ontest;

namespace {
constexpr double kCents = 1e-6;
// Credit on the basic personal amount alone: 12747 x 5.05 % = 643.7235.
constexpr double kBasicCredit = 643.7235;
} // namespace

TEST(ON428Tax, SinglePersonWithTheBasicPersonalAmountOnly)
{
    // A full-year resident, no credit but the basic personal amount, no T2203, T1206 or LIFT.
    struct Case {
        double taxableIncome;
        double taxOnIncome;
        double surtax;
        double reduction;
        double premium;
        double ontarioTax;
    } cases[] = {
        // 20000 x 5.05 % = 1010; less 643.7235 = 366.2765; no surtax;
        // reduction 2 x 294 - 366.2765 = 221.7235 -> 144.553; premium at 20000 is 0.
        {20000.0, 1010.0, 0.0, 221.7235, 0.0, 144.553},
        // 2670.74 + (60000 - 52886) x 9.15 % = 3321.671; less 643.7235 = 2677.9475;
        // no surtax (below 5710); no reduction (above 588); premium 600.
        {60000.0, 3321.671, 0.0, 0.0, 600.0, 3277.9475},
        // 150000 stays in the 11.16 % bracket: 7510.09 + 44225 x 11.16 % = 12445.60;
        // less 643.7235 = 11801.8765; surtax (11801.8765 - 5710) x 20 % = 1218.3753
        // + (11801.8765 - 7307) x 36 % = 1618.15554 -> 2836.53084; premium 750.
        {150000.0, 12445.60, 2836.53084, 0.0, 750.0, 15388.40734},
        // 20957.60 + 30000 x 13.16 % = 24905.60; less 643.7235 = 24261.8765;
        // surtax 3710.3753 + 6103.75554 = 9814.13084; premium 900.
        {250000.0, 24905.60, 9814.13084, 0.0, 900.0, 34976.00734},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taxableIncome);
        TaxData_ON_Tax on;
        loadIncome(on, c.taxableIncome);
        runOntarioTax(on);
        EXPECT_NEAR(on.fld_tax_inc_tax, c.taxOnIncome, kCents);
        EXPECT_NEAR(on.fld_5804, 12747.0, kCents);
        EXPECT_NEAR(on.fld_6150, kBasicCredit, kCents);
        EXPECT_NEAR(on.fld_SurTax_Total, c.surtax, kCents);
        EXPECT_NEAR(on.fld_reduction_claimed, c.reduction, kCents);
        EXPECT_NEAR(on.fld_ohp, c.premium, kCents);
        EXPECT_NEAR(on.fld_ontax, c.ontarioTax, kCents);
    }
}

TEST(ON428Tax, SurtaxAtTheThresholds)
{
    // The surtax on basic Ontario tax T: (T - 5710) x 20 % + (T - 7307) x 36 %, each not below 0.
    struct Case {
        double basicTax;
        double first;
        double second;
    } cases[] = {
        {5710.0, 0.0, 0.0},
        {7307.0, 319.4, 0.0},      // 1597 x 20 %
        {10000.0, 858.0, 969.48},  // 4290 x 20 % and 2693 x 36 % = 1827.48
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basicTax);
        TaxData_ON_Tax on;
        residentInOntario(on);
        on.fld_tax_inc_tax = c.basicTax;  // no credit amounts: the tax is the basic tax
        on.CalculateBeforeForeignTaxCredit(false);
        EXPECT_NEAR(on.fld_ForSurtax, c.basicTax, kCents);
        EXPECT_NEAR(on.fld_SurTax_1, c.first, kCents);
        EXPECT_NEAR(on.fld_SurTax_2, c.second, kCents);
        EXPECT_NEAR(on.fld_SurTax_Total, c.first + c.second, kCents);
        EXPECT_NEAR(on.fld_tax_after_reduction, c.basicTax + c.first + c.second, kCents);
    }
}

TEST(ON428Tax, HealthPremiumAtEachBandEdge)
{
    struct Case {
        double income;
        double premium;
    } cases[] = {
        {20000.0, 0.0},      {20000.01, 0.0006},  // 0.01 x 6 %
        {22000.0, 120.0},    {25000.0, 300.0},    {25000.01, 300.0},
        {36000.0, 300.0},    {37000.0, 360.0},    // 300 + 1000 x 6 %
        {38500.0, 450.0},    {38500.01, 450.0},   {48000.0, 450.0},
        {48300.0, 525.0},    // 450 + 300 x 25 %
        {48600.0, 600.0},    {48600.01, 600.0},   {72000.0, 600.0},
        {72300.0, 675.0},    {72600.0, 750.0},    {72600.01, 750.0},
        {200000.0, 750.0},   {200300.0, 825.0},   {200600.0, 900.0},
        {200600.01, 900.0},  {1000000.0, 900.0},
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax on;
        residentInOntario(on);
        on.fld_t1_260 = c.income;
        on.CalculateTax();
        EXPECT_NEAR(on.fld_ohp, c.premium, 1e-9) << c.income;
        EXPECT_NEAR(on.fld_ontax, c.premium, 1e-9) << c.income;
    }
}

TEST(ON428Tax, HealthPremiumBandFieldsAndSplitIncomeAmount)
{
    TaxData_ON_Tax on;
    residentInOntario(on);
    on.fld_t1_260 = 48000.0;
    on.m_dT1206Line68360 = 300.0;  // x = 48300
    on.CalculateHealthPremium();
    EXPECT_DOUBLE_EQ(on.fld_inc_260, 48300.0);
    EXPECT_DOUBLE_EQ(on.fld_inc480_486, 48300.0);
    EXPECT_DOUBLE_EQ(on.fld_inc480_486_1, 300.0);
    EXPECT_DOUBLE_EQ(on.fld_inc480_486_2, 75.0);
    EXPECT_DOUBLE_EQ(on.fld_inc480_486_hp, 525.0);
    EXPECT_DOUBLE_EQ(on.fld_ohp, 525.0);
    // a later income in a flat band clears the band fields
    on.fld_t1_260 = 60000.0;
    on.m_dT1206Line68360 = 0.0;
    on.CalculateHealthPremium();
    EXPECT_DOUBLE_EQ(on.fld_inc480_486_hp, 0.0);
    EXPECT_DOUBLE_EQ(on.fld_inc480_486, 0.0);
    EXPECT_DOUBLE_EQ(on.fld_ohp, 600.0);
    // an upper limit belongs to its phase-in band
    on.m_dT1206Line68360 = 0.0;
    on.fld_t1_260 = 25000.0;
    on.CalculateHealthPremium();
    EXPECT_DOUBLE_EQ(on.fld_inc200_250_1, 5000.0);
    EXPECT_DOUBLE_EQ(on.fld_inc200_250_hp, 300.0);
    on.fld_t1_260 = 200600.0;
    on.CalculateHealthPremium();
    EXPECT_DOUBLE_EQ(on.fld_inc2000_2006_2, 150.0);
    EXPECT_DOUBLE_EQ(on.fld_inc2000_2006_hp, 900.0);
    EXPECT_EQ(on.fld_inc200_250_hp, 0.0);
    on.fld_t1_260 = 200600.01;
    on.CalculateHealthPremium();
    EXPECT_EQ(on.fld_inc2000_2006_hp, 0.0);
    EXPECT_DOUBLE_EQ(on.fld_ohp, 900.0);
}

TEST(ON428Tax, TaxReductionWithTwoChildren)
{
    // Two dependent children, none with an impairment:
    // Temp64 = 294 + 2 x 544 = 1382, Temp65 = 2764.
    struct Case {
        double taxableIncome;
        double taxBeforeReduction;
        double reduction;
        double taxAfterReduction;
        double ontarioTax;
    } cases[] = {
        // 30000 x 5.05 % = 1515 - 643.7235 = 871.2765; reduction 2764 - 871.2765 = 1892.7235
        // wipes the tax out; premium 300.
        {30000.0, 871.2765, 1892.7235, 0.0, 300.0},
        // 45000 x 5.05 % = 2272.5 - 643.7235 = 1628.7765; reduction 2764 - 1628.7765 = 1135.2235;
        // 1628.7765 - 1135.2235 = 493.553; premium 450 -> 943.553.
        {45000.0, 1628.7765, 1135.2235, 493.553, 943.553},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taxableIncome);
        TaxData_ON_Tax on;
        loadIncome(on, c.taxableIncome);
        on.m_nDepChildren = 2;
        runOntarioTax(on);
        EXPECT_DOUBLE_EQ(on.fld_NumOfDepChildren, 2.0);
        EXPECT_NEAR(on.fld_DepChildren_Deduction, 1088.0, kCents);
        EXPECT_NEAR(on.fld_Temp64, 1382.0, kCents);
        EXPECT_NEAR(on.fld_Temp65, 2764.0, kCents);
        EXPECT_NEAR(on.fld_after_TaxFromT691, c.taxBeforeReduction, kCents);
        EXPECT_NEAR(on.fld_reduction_claimed, c.reduction, kCents);
        EXPECT_NEAR(on.fld_tax_after_reduction, c.taxAfterReduction, kCents);
        EXPECT_NEAR(on.fld_ontax, c.ontarioTax, kCents);
    }
}

TEST(ON428Tax, ReductionForBasicAmountOnly)
{
    // Temp65 = 588 without dependants: a tax of 300 is reduced by 288 to 12, one of 200 to 0,
    // one of 600 not at all.
    struct Case {
        double tax;
        double reduction;
        double after;
    } cases[] = {{300.0, 288.0, 12.0}, {200.0, 388.0, 0.0}, {600.0, 0.0, 600.0}};
    for (const Case& c : cases) {
        TaxData_ON_Tax on;
        residentInOntario(on);
        on.fld_tax_inc_tax = c.tax;
        on.CalculateBeforeForeignTaxCredit(false);
        EXPECT_NEAR(on.fld_Temp65, 588.0, kCents);
        EXPECT_NEAR(on.fld_reduction_claimed, c.reduction, kCents) << c.tax;
        EXPECT_NEAR(on.fld_tax_after_reduction, c.after, kCents) << c.tax;
    }
}

TEST(ON428Tax, DependantPartOfTheReductionIsWithheld)
{
    // 45000 with two children: without the dependant part only 588 is left, below the tax of
    // 1628.7765, so nothing is reduced.
    auto run = [](auto adjust) {
        TaxData_ON_Tax on;
        loadIncome(on, 45000.0);
        on.m_nDepChildren = 2;
        on.m_nInfirmDependants = 1;
        adjust(on);
        runOntarioTax(on);
        return std::make_pair(double(on.fld_Temp65), double(on.fld_reduction_claimed));
    };
    // the spouse earns more by 0.009 or more
    auto higherSpouse = run([](TaxData_ON_Tax& on) {
        on.m_bHasSpouse = true;
        on.fld_Spouse236FromT1 = 45000.01;
    });
    EXPECT_NEAR(higherSpouse.first, 588.0, kCents);
    EXPECT_EQ(higherSpouse.second, 0.0);
    // an equal spouse income keeps it: 2 x (294 + 3 x 544) = 3852
    auto equalSpouse = run([](TaxData_ON_Tax& on) {
        on.m_bHasSpouse = true;
        on.fld_Spouse236FromT1 = 45000.005;
    });
    EXPECT_NEAR(equalSpouse.first, 3852.0, kCents);
    EXPECT_NEAR(equalSpouse.second, 3852.0 - 1628.7765, kCents);
    auto bankrupt = run([](TaxData_ON_Tax& on) { on.m_bBankrupt = true; });
    EXPECT_NEAR(bankrupt.first, 588.0, kCents);
    // immigrants get no reduction at all
    auto immigrant = run([](TaxData_ON_Tax& on) { on.m_bImmigrant = true; });
    EXPECT_EQ(immigrant.second, 0.0);
    // the user's own counts stand unless they are withheld
    auto kept = run([](TaxData_ON_Tax& on) {
        on.fld_6269_overwrite = true;
        on.fld_NumOfDepChildren = 1.0;
    });
    EXPECT_NEAR(kept.first, 2.0 * (294.0 + 2.0 * 544.0), kCents);
}

TEST(ON428Tax, SplitIncomeTaxIsCountedOnce)
{
    // 60000 with 1000 of Ontario tax on split income: 2677.9475 + 1000 = 3677.9475, no surtax,
    // no reduction; premium 600 -> 4277.9475.
    TaxData_ON_Tax on;
    loadIncome(on, 60000.0);
    on.fld_61510 = 1000.0;
    on.fld_t2203_on_percent = 100.0;
    runOntarioTax(on);
    EXPECT_NEAR(on.fld_after_6154, 3677.9475, kCents);
    EXPECT_NEAR(on.fld_t2203_line_splitinc_tax, 1000.0, kCents);
    EXPECT_NEAR(on.fld_t2203_line_adjontax, 3677.9475, kCents);
    EXPECT_NEAR(on.fld_tax_after_reduction, 3677.9475, kCents);
    EXPECT_NEAR(on.fld_ontax, 4277.9475, kCents);

    // With 60 % allocated to Ontario the tax on income is shared, the split-income tax is not:
    // (3677.9475 - 1000) x 60 % = 1606.7685, + 1000 = 2606.7685.
    on.fld_t2203_on_percent = 60.0;
    runOntarioTax(on);
    EXPECT_NEAR(on.fld_t2203_on_53, 3677.9475 * 0.6, kCents);
    EXPECT_NEAR(on.fld_t2203_line_tmp29, 1606.7685, kCents);
    EXPECT_NEAR(on.fld_t2203_line_adjontax, 2606.7685, kCents);
}

TEST(ON428Tax, T2203ShareOfAdoptionAndPensionCredits)
{
    // 60000 with a pension amount of 1000 and 40 % outside Ontario:
    // credits 12747 + 1000 = 13747 x 5.05 % = 694.2235; tax 3321.671 - 694.2235 = 2627.4475;
    // line 53 = 2627.4475 x 60 % = 1576.4685; tmp28 = 40 % x 1000 x 5.05 % = 20.2;
    // tmp29 = 1556.2685.
    TaxData_ON_Tax on;
    loadIncome(on, 60000.0);
    on.fld_5836 = 1000.0;
    on.fld_t2203_on_percent = 60.0;
    runOntarioTax(on);
    EXPECT_NEAR(on.fld_t2203_not_on_percent, 40.0, kCents);
    EXPECT_NEAR(on.fld_t2203_line_tmp28, 20.2, kCents);
    EXPECT_NEAR(on.fld_t2203_line_tmp29, 1556.2685, kCents);
    EXPECT_NEAR(on.fld_basic_reduction, 294.0 * 0.6, kCents);
}

TEST(ON428Tax, MinimumTaxAdditionAndCarryover)
{
    // Net minimum tax 1000 with no other tax: t1 = 246.3, no surtax rise.
    TaxData_ON_Tax on;
    residentInOntario(on);
    on.fld_Line95FromT691 = 1000.0;
    on.CalculateBeforeForeignTaxCredit(false);
    EXPECT_NEAR(on.fld_TaxFromT691, 246.3, kCents);
    EXPECT_NEAR(on.fld_after_TaxFromT691, 246.3, kCents);
    EXPECT_EQ(on.fld_reduction_claimed, 0.0);  // no reduction with minimum tax
    EXPECT_NEAR(on.fld_tax_after_reduction, 246.3, kCents);

    // Basic tax 7000 and net minimum tax 2000: t1 = 492.6, t2 = 7492.6;
    // surtax before 258, after (7492.6 - 5710) x 20 % + (7492.6 - 7307) x 36 % = 356.52 + 66.816;
    // addition 423.336 - 258 + 492.6 = 657.936.
    TaxData_ON_Tax big;
    residentInOntario(big);
    big.fld_tax_inc_tax = 7000.0;
    big.fld_Line95FromT691 = 2000.0;
    big.CalculateBeforeForeignTaxCredit(false);
    EXPECT_NEAR(big.fld_SurTax_Total, 258.0, kCents);
    EXPECT_NEAR(big.fld_TaxFromT691, 657.936, kCents);

    // Carryover: 24.63 % of 1000 = 246.3, within the tax of 7000.
    TaxData_ON_Tax carry;
    residentInOntario(carry);
    carry.fld_tax_inc_tax = 7000.0;
    carry.fld_427FromS1 = 1000.0;
    carry.CalculateBeforeForeignTaxCredit(false);
    EXPECT_NEAR(carry.fld_6154, 246.3, kCents);
    EXPECT_NEAR(carry.fld_after_6154, 6753.7, kCents);
}

TEST(ON428Tax, FirstPassKeepsTheTaxForTheForeignCreditNeverNegative)
{
    TaxData_ON_Tax on;
    residentInOntario(on);
    on.fld_tax_inc_tax = 200.0;  // reduced by 388 in full
    on.fld_61520 = 0.0;
    on.CalculateBeforeForeignTaxCredit(true);
    EXPECT_EQ(on.getAmountForfld_t2036_4c(), 0.0);
    on.fld_tax_inc_tax = 5000.0;
    on.CalculateBeforeForeignTaxCredit(true);
    EXPECT_NEAR(on.getAmountForfld_t2036_4c(), 5000.0, kCents);
    EXPECT_EQ(on.fld_tax_after_reduction, 0.0);  // the second pass has not run
}

TEST(ON428Tax, DividendCreditComesOffInTheSecondPass)
{
    // 2530 taxable dividends of which 1380 eligible: 138 + 1150 x 2.9863 % = 172.34245.
    TaxData_ON_Tax on;
    residentInOntario(on);
    on.fld_tax_inc_tax = 5000.0;
    on.fld_ws_6152.SetDividends(2530.0, 1380.0);
    on.CalculateBeforeForeignTaxCredit(true);
    EXPECT_NEAR(on.getAmountForfld_t2036_4c(), 5000.0, kCents);
    on.CalculateBeforeForeignTaxCredit(false);
    EXPECT_NEAR(on.fld_61520, 172.34245, kCents);
    EXPECT_NEAR(on.fld_tax_after_reduction, 5000.0 - 172.34245, kCents);
}

TEST(ON428Tax, CreditsAfterTheReduction)
{
    // tax after reduction 2677.9475 (60000, basic amount only), foreign credit 100, LIFT 200,
    // food donation 400 -> 25 % = 100: 2277.9475; premium 600.
    TaxData_ON_Tax on;
    loadIncome(on, 60000.0);
    on.CalculateBeforeS11();
    on.CalculateBeforeForeignTaxCredit(true);
    on.CalculateBeforeForeignTaxCredit(false);
    on.fld_CreditFromT2036 = 100.0;
    on.CalculateAfterForeignTaxCredit();
    on.fld_62140 = 200.0;
    on.fld_62150 = 400.0;
    on.CalculateAfterLiftCredit();
    on.CalculateTax();
    EXPECT_NEAR(on.fld_after_CreditFromT2036, 2577.9475, kCents);
    EXPECT_NEAR(on.fld_after_CreditFrom428A, 2377.9475, kCents);
    EXPECT_NEAR(on.fld_FoodCredit, 100.0, kCents);
    EXPECT_NEAR(on.fld_ontax, 2277.9475 + 600.0, kCents);
}

TEST(ON428Tax, PersonNotResidentInOntario)
{
    TaxData_ON_Tax on;
    loadIncome(on, 45000.0);
    on.setMainTaxProvince(2);
    on.m_nDepChildren = 2;
    on.fld_5836 = 1762.0;
    on.fld_ws58330.fld_adopt_expenses = 5000.0;
    on.fld_ws_6152.SetDividends(1380.0, 1380.0);
    on.fld_CreditFromT2036 = 50.0;
    on.fld_62150 = 400.0;
    runOntarioTax(on);
    EXPECT_EQ(on.fld_5833, 0.0);
    EXPECT_EQ(on.fld_5836, 0.0);
    EXPECT_EQ(on.fld_61520, 0.0);
    EXPECT_EQ(on.fld_Temp65, 0.0);
    EXPECT_EQ(on.fld_reduction_claimed, 0.0);
    EXPECT_EQ(on.fld_CreditFromT2036, 0.0);
    EXPECT_EQ(on.fld_62150, 0.0);
    EXPECT_EQ(on.fld_FoodCredit, 0.0);
    EXPECT_EQ(on.fld_ohp, 0.0);
    EXPECT_EQ(on.fld_t2203_line_adjontax, on.fld_t2203_on_53);
    // 2272.5 - 643.7235 = 1628.7765, nothing taken off, nothing added
    EXPECT_NEAR(on.fld_ontax, 1628.7765, kCents);
}

TEST(ON428CreditAmounts, SpouseAmount)
{
    struct Case {
        double spouseIncome;
        double amount;
    } cases[] = {{0.0, 10823.0}, {5000.0, 6905.0}, {12000.0, 0.0}};
    for (const Case& c : cases) {
        TaxData_ON_Tax on;
        on.m_bHasSpouse = true;
        on.fld_bclaimspouseamount = true;
        on.fld_Spouse236FromT1 = c.spouseIncome;
        on.CalculateBeforeS11();
        EXPECT_NEAR(on.fld_5812, c.amount, kCents) << c.spouseIncome;
    }
    // not claimed, or no spouse at all (which also clears the claim)
    TaxData_ON_Tax notClaimed;
    notClaimed.m_bHasSpouse = true;
    notClaimed.CalculateBeforeS11();
    EXPECT_EQ(notClaimed.fld_5812, 0.0);
    TaxData_ON_Tax single;
    single.fld_bclaimspouseamount = true;
    single.CalculateBeforeS11();
    EXPECT_EQ(single.fld_5812, 0.0);
    EXPECT_FALSE(single.fld_bclaimspouseamount);
}

TEST(ON428CreditAmounts, ImmigrantProratesByDaysInCanada)
{
    // R = B = 100, D = P = 365
    TaxData_ON_Tax on;
    on.m_dDaysInCanada = 100.0;
    on.m_dDaysForCredits = 100.0;
    on.m_bHasSpouse = true;
    on.fld_bclaimspouseamount = true;
    on.CalculateBeforeS11();
    EXPECT_NEAR(on.fld_5804, 12747.0 * 100.0 / 365.0, kCents);
    EXPECT_NEAR(on.m_spouseBaseAmount, 11905.0 * 100.0 / 365.0, kCents);
    // min(3261.64.., 2965.20..) x 365 / 365
    EXPECT_NEAR(on.fld_5812, 10823.0 * 100.0 / 365.0, kCents);
}

TEST(ON428CreditAmounts, AgeAmount)
{
    // 6223 - (50000 - 46330) x 15 % = 5672.5
    TaxData_ON_Tax on;
    on.m_bAge65OrOver = true;
    on.m_dNetIncomeForCredit = 50000.0;
    on.CalculateBeforeS11();
    EXPECT_NEAR(on.fld_AgeAmount, 5672.5, kCents);
    TaxData_ON_Tax young;
    young.m_dNetIncomeForCredit = 20000.0;
    young.CalculateBeforeS11();
    EXPECT_EQ(young.fld_AgeAmount, 0.0);
}

TEST(ON428CreditAmounts, EligibleDependantAndCaregiverSlots)
{
    DependantInfoStruct deps;
    deps.AllocData(3);
    auto person = [&](int row, const char* name, QDate born, int infirm, double income) {
        _OneDependantInfoStru* d = deps.getDep(row);
        d->fld_FirstName = name;
        d->fld_DOB = born;
        d->fld_InfirmCode = infirm;
        d->fld_NetIncome = income;
    };
    person(0, "Ana", QDate(1960, 1, 1), 1, 3000.0);
    person(1, "Bo", QDate(1955, 1, 1), 1, 22000.0);
    person(2, "Cy", QDate(1950, 1, 1), 2, 10000.0);

    TaxData_ON_Tax on;
    on.SetDepInfo(&deps);
    on.fld_5816_dep.fld_DepIndex = 1;
    on.fld_5819_dep0.fld_DepIndex = 1;  // the eligible dependant again
    on.fld_5819_dep1.fld_DepIndex = 2;
    on.fld_5819_dep2.fld_DepIndex = 3;
    on.fld_5819_dep3.fld_DepIndex = 9;  // past the list: ignored
    on.CalculateBeforeS11();
    // eligible dependant: 11905 - 3000 = 8905
    EXPECT_NEAR(on.fld_5816, 8905.0, kCents);
    EXPECT_NEAR(on.fld_dep_base_amt, 11905.0, kCents);
    EXPECT_NEAR(on.fld_Dep236FromT1, 3000.0, kCents);
    // caregiver: dependant 1 min(23562, 6008) - 8905 -> 0; dependant 2 26562 - 22000 = 4562;
    // dependant 3 min(16562, 6008) = 6008; the fourth slot nothing: 10570
    EXPECT_NEAR(on.fld_5819, 10570.0, kCents);
    EXPECT_EQ(on.fld_5819_dep3.fld_DepIndex, 9);
}

TEST(ON428CreditAmounts, DisabilityForSelfAndTransferred)
{
    DependantInfoStruct deps;
    deps.AllocData(1);
    deps.getDep(0)->fld_FirstName = "Kid";
    deps.getDep(0)->fld_DOB = QDate(2015, 1, 1);
    deps.getDep(0)->fld_InfirmCode = 2;

    TaxData_ON_Tax on;
    on.SetDepInfo(&deps);
    on.m_bUnder18 = true;
    on.fld_5844.fld_bClaim = true;
    on.fld_5844.fld_CareCosts = 4000.0;
    on.fld_5848_dep1.fld_DepIndex = 1;
    on.CalculateBeforeS11();
    // self: 10298 + 6007 - (4000 - 3518) = 15823
    EXPECT_NEAR(on.fld_DisabilityAmt, 15823.0, kCents);
    // transferred from a dependant under 18 without care costs: 10298 + 6007 = 16305
    EXPECT_NEAR(on.fld_5848, 16305.0, kCents);

    on.fld_5844.fld_bClaim = false;
    on.CalculateBeforeS11();
    EXPECT_EQ(on.fld_DisabilityAmt, 0.0);

    // a bankrupt's part-year return: both prorated by P / D = 73 / 365
    on.fld_5844.fld_bClaim = true;
    on.m_bUnder18 = false;
    on.m_dDaysNotBankrupt = 73.0;
    on.CalculateBeforeS11();
    EXPECT_NEAR(on.fld_DisabilityAmt, 10298.0 * 0.2, kCents);
    EXPECT_NEAR(on.fld_5848, 16305.0 * 0.2, kCents);
}

TEST(ON428CreditAmounts, MedicalExpensesAndTotals)
{
    struct Case {
        double netIncome;
        double threePercent;
        double floorAmount;
    } cases[] = {{50000.0, 1500.0, 1500.0}, {100000.0, 3000.0, 2885.0}, {-1000.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        TaxData_ON_Tax on;
        residentInOntario(on);
        on.fld_F23600 = c.netIncome;
        on.fld_5868 = 4000.0;
        on.fld_5872 = 250.0;
        on.CalculateBeforeForeignTaxCredit(false);
        EXPECT_NEAR(on.fld_3PcntF23600, c.threePercent, kCents);
        EXPECT_NEAR(on.fld_after_5868, c.floorAmount, kCents);
        EXPECT_NEAR(on.fld_b4_5872, 4000.0 - c.floorAmount, kCents);
        EXPECT_NEAR(on.fld_5876, 4000.0 - c.floorAmount + 250.0, kCents);
    }

    // every line into the total: 1000 + ... + 1000 (14 lines) + medical 500 = 14500 x 5.05 %,
    // donations 200 x 5.05 % + 300 x 11.16 %
    TaxData_ON_Tax on;
    residentInOntario(on);
    for (CFloatField* f : {&on.fld_5804, &on.fld_AgeAmount, &on.fld_5812, &on.fld_5816, &on.fld_5819,
                           &on.fld_5824, &on.fld_5824_rc269, &on.fld_5828, &on.fld_5832, &on.fld_5829,
                           &on.fld_5836, &on.fld_DisabilityAmt, &on.fld_5848, &on.fld_5852})
        *f = 1000.0;
    on.fld_5856 = 0.0;
    on.fld_5864 = 0.0;
    on.fld_ws58330.fld_adopt_expenses = 20000.0;  // capped at 15551
    on.fld_5868 = 500.0;
    on.fld_345FromS9 = 200.0;
    on.fld_347FromS9 = 300.0;
    on.CalculateBeforeForeignTaxCredit(false);
    EXPECT_NEAR(on.fld_5833, 15551.0, kCents);
    EXPECT_NEAR(on.fld_5880, 14000.0 + 15551.0 + 500.0, kCents);
    EXPECT_NEAR(on.fld_5884, 30051.0 * 0.0505, kCents);
    EXPECT_NEAR(on.fld_5896, 200.0 * 0.0505 + 300.0 * 0.1116, kCents);
    EXPECT_NEAR(on.fld_6150, 30051.0 * 0.0505 + 10.1 + 33.48, kCents);
}
