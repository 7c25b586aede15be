#include "CTaxData_RC71.h"
#include "CTaxData_T1ADJ.h"
#include "CTaxData_T2205.h"
#include "TaxData_InstalmentCalc.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch15.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1198.h"
#include "TaxData_T1212New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2043.h"
#include "TaxData_T2048.h"
#include "TaxData_T5004.h"
#include "TaxData_T657New.h"
#include "TaxData_T746New.h"
#include "TaxData_T936New.h"
#include <gtest/gtest.h>

// Figures are worked by hand in the comments; every result is a sum, a difference, a
// least-of or a product of exact decimal amounts, so 1e-9 is plenty.
constexpr double kEps = 1e-9;

TEST(AnnexlibCalculation, T1172TaxesThePaymentsKeptAsIncomeAtTheJurisdictionsRate)
{
    struct Case {
        int province;
        bool own;
        double ownAmount;
        double expected;
    };
    // 10000 received - 2000 to an RRSP - 1000 to an RDSP = 7000 taxed;
    // 7000 x 20 % = 1400, 7000 x 12 % = 840 (Quebec), or the preparer's own 500.
    const Case cases[] = {{PROV_ON, false, 0, 1400}, {14, false, 0, 1400}, {PROV_QC, false, 0, 840},
                          {PROV_ON, true, 500, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.province);
        TaxData_T1172New f;
        f.fld_Province = c.province;
        f.fld_AIPIncome = 10000;
        f.fld_68270 = 2000;
        f.fld_68280 = 1000;
        f.fld_bOwnAmount = c.own;
        f.fld_OwnAmount = c.ownAmount;
        EXPECT_EQ(f.Calculate01(), 0);
        EXPECT_NEAR(f.fld_TaxableAIP, 7000, kEps);
        EXPECT_NEAR(f.fld_TaxGeneral, 1400, kEps);
        EXPECT_NEAR(f.fld_TaxQuebec, 840, kEps);
        EXPECT_NEAR(f.getAmount(), c.expected, kEps);
    }

    // Transfers larger than the payments leave nothing to tax.
    TaxData_T1172New f;
    f.fld_AIPIncome = 1000;
    f.fld_68270 = 1500;
    f.Calculate01();
    EXPECT_NEAR(f.getAmount(), 0, kEps);
}

TEST(AnnexlibCalculation, T1212DeductionStaysWithinTheIncludedBenefitAndTheRestStaysDeferred)
{
    TaxData_T1212New f;
    f.fld_CloseDeferSecOptAmt = 5000;
    f.fld_DeferredThisYear = 3000;
    f.fld_65210 = 2000;
    f.fld_67910_claim = 2500;
    f.Calculate01();
    EXPECT_NEAR(f.getF67910(), 2000, kEps);            // least of 2500 claimed and 2000 included
    EXPECT_NEAR(f.fld_CloseBalance, 6000, kEps);       // 5000 + 3000 - 2000

    f.fld_67910_claim = 800;
    f.Calculate01();
    EXPECT_NEAR(f.getF67910(), 800, kEps);
}

TEST(AnnexlibCalculation, T2038ThroughItsThreeSteps)
{
    struct Case {
        const char* what;
        double f40600, f41000, f41400;
        bool minTax;
        double minAmt, f40500, refundClaim;
        double limit, lineI, f412, f454, unused;
    };
    // Available credit D = 1000 carried + 2000 this year + 500 (67170) + 300 (67175) = 3800.
    const Case cases[] = {
        // limit 5000 - 400 - 600 = 4000; I = 3800; all of it deducted.
        {"tax covers the credit", 5000, 400, 600, false, 0, 0, 0, 4000, 3800, 3800, 0, 0},
        // limit 2500 - 200 - 300 = 2000; I = 2000; 1800 left, 1000 of it refunded, 800 carried.
        {"refund from what is left", 2500, 200, 300, false, 0, 0, 1000, 2000, 2000, 2000, 1000, 800},
        // minimum tax: floor 1500 - 200 = 1300; deductible 2000 - 1300 = 700; 3100 carried.
        {"minimum tax", 2500, 200, 300, true, 1500, 200, 0, 2000, 2000, 700, 0, 3100},
        // minimum amount above the tax: nothing deductible.
        {"minimum tax above the tax", 2500, 200, 300, true, 4000, 0, 0, 2000, 2000, 0, 0, 3800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_T2038New f;
        f.fld_ITCCarryForward = 1000;
        f.fld_ITCCurrentYear = 2000;
        f.fld_67170 = 500;
        f.fld_67175 = 300;
        f.fld_RecapProperty = 150;
        f.fld_RecapOther = 50;
        f.fld_RefundClaim = c.refundClaim;
        f.CalculateToLineC();
        EXPECT_NEAR(f.getRecapture(), 200, kEps);  // 150 + 50
        f.fld_F40600 = c.f40600;
        f.fld_F41000 = c.f41000;
        f.fld_F41400 = c.f41400;
        f.CalculateToLineD();
        EXPECT_NEAR(f.fld_ITCAvailable, 3800, kEps);
        EXPECT_NEAR(f.fld_TaxLimit, c.limit, kEps);
        EXPECT_NEAR(f.getCredit(), c.lineI, kEps);
        f.fld_MinAmt = c.minAmt;
        f.fld_F40500 = c.f40500;
        f.CalculateToEnd(c.minTax);
        EXPECT_NEAR(f.getF412(), c.f412, kEps);
        EXPECT_NEAR(f.getF454(), c.f454, kEps);
        EXPECT_NEAR(f.fld_ITCUnused, c.unused, kEps);
    }
}

TEST(AnnexlibCalculation, T936AddsTheYearsNetInvestmentLossToTheCarriedBalance)
{
    TaxData_T936New f;
    f.fld_CNILLastYear = 500;
    f.fld_F22100 = 1200;
    f.fld_F12600Loss = 800;
    f.fld_F12200Income = 300;
    f.fld_F25100Neg = -400;
    f.fld_F22400HalfNeg = -100;
    f.fld_F12000_12100 = 900;
    f.fld_F19900 = 7000;  // shown on the form, not part of the balance
    f.Calculate01();
    // expenses 1200 + 800 + 400 + 100 = 2500; income 900 + 300 = 1200; loss 1300; CNIL 500 + 1300.
    EXPECT_NEAR(f.fld_InvestExpenses, 2500, kEps);
    EXPECT_NEAR(f.fld_InvestIncome, 1200, kEps);
    EXPECT_NEAR(f.getNetInvestmentLoss(), 1300, kEps);
    EXPECT_NEAR(f.getCNIL(), 1800, kEps);

    // Income 3500 + 1000 = 4500 against the same 2500 of expenses: net investment income of
    // 2000 uses up the 500 carried and the balance stops at nil.
    f.fld_F12000_12100 = 3500;
    f.fld_F12200Income = 1000;
    f.Calculate01();
    EXPECT_NEAR(f.getNetInvestmentLoss(), -2000, kEps);  // 2500 - 4500
    EXPECT_NEAR(f.getCNIL(), 0, kEps);
}

TEST(AnnexlibCalculation, T657TakesTheLeastOfItsThreeLimits)
{
    struct Case {
        double available, expected;
    };
    // annual 100000 + 20000 - 10000 - 5000 - 15000 (T2048) = 90000; cumulative 90000 - 1800 = 88200.
    const Case cases[] = {{500000, 88200}, {60000, 60000}, {0, 0}};
    for (const Case& c : cases) {
        TaxData_T657New f;
        f.fld_EligibleGains = 100000;
        f.fld_T2017Line13 = 20000;
        f.fld_F25300 = 10000;
        f.fld_F21700 = 5000;
        f.fld_T2048Deduction = 15000;
        f.fld_T936CNIL = 1800;
        f.fld_AvailableLimit = c.available;
        f.Calculate01();
        EXPECT_NEAR(f.fld_AnnualGainsLimit, 90000, kEps);
        EXPECT_NEAR(f.fld_CumulGainsLimit, 88200, kEps);
        EXPECT_NEAR(f.getF254(), c.expected, kEps);
    }

    // Losses claimed beyond the gains leave no deduction.
    TaxData_T657New f;
    f.fld_EligibleGains = 1000;
    f.fld_F25300 = 3000;
    f.fld_AvailableLimit = 500000;
    f.Calculate01();
    EXPECT_NEAR(f.getF254(), 0, kEps);
}

TEST(AnnexlibCalculation, T2048LimitsTheTransferGainByTheYearsGainsLossesAndInvestmentLoss)
{
    TaxData_T2048 f;
    f.fld_F12700 = 80000;
    f.fld_EligibleGain = 100000;
    f.fld_F25300 = 10000;
    f.fld_F21700 = 5000;
    f.fld_F22100 = 1000;
    f.fld_F12600Loss = 500;
    f.fld_F12000_12100 = 400;
    f.fld_F12200Income = 100;
    f.fld_AvailableLimit = 1000000;
    f.Calculate01();
    // gain limited to line 12700: 80000; annual 80000 - 10000 - 5000 = 65000;
    // loss of the year (1000 + 500) - (400 + 100) = 1000; cumulative 64000.
    EXPECT_NEAR(f.getAnnualGainsLimit(), 65000, kEps);
    EXPECT_NEAR(f.fld_NILYear, 1000, kEps);
    EXPECT_NEAR(f.getCumulGainsLimit(), 64000, kEps);
    EXPECT_NEAR(f.getDeduction(), 64000, kEps);

    // Net investment income does not raise the limit; a small available amount caps it.
    f.fld_F12000_12100 = 5000;
    f.fld_AvailableLimit = 30000;
    f.Calculate01();
    EXPECT_NEAR(f.fld_NILYear, -3600, kEps);  // 1500 - 5100
    EXPECT_NEAR(f.getCumulGainsLimit(), 65000, kEps);
    EXPECT_NEAR(f.getAmount(), 30000, kEps);
}

TEST(AnnexlibCalculation, T2205AttributesWithdrawalsUpToTheRecentContributions)
{
    struct Case {
        double withdrawn, rrifExcess, contrib, for12900, forOther;
    };
    const Case cases[] = {
        {6000, 3000, 7000, 6000, 1000},  // RRSP first: 6000; RRIF from the 1000 left
        {6000, 3000, 4000, 4000, 0},     // contributions cover only part of the RRSP amount
        {0, 3000, 7000, 0, 3000},        // RRIF alone
        {6000, 3000, 0, 0, 0},           // no recent contributions: nothing attributed
    };
    for (const Case& c : cases) {
        CTaxData_T2205 f;
        f.fld_RRSPWithdrawn = c.withdrawn;
        f.fld_RRIFExcess = c.rrifExcess;
        f.fld_SpouseContrib = c.contrib;
        f.Calculate01();
        EXPECT_NEAR(f.getAmountForLine12900(), c.for12900, kEps);
        EXPECT_NEAR(f.getAmountForPensionOrOther(), c.forOther, kEps);
    }
}

TEST(AnnexlibCalculation, Sch12MultigenerationalCreditIsFifteenPercentOfAtMostFiftyThousand)
{
    struct Case {
        double expenses, byOthers, used, credit;
    };
    const Case cases[] = {
        {30000, 0, 30000, 4500},      // 30000 x 15 %
        {60000, 0, 50000, 7500},      // capped at 50000
        {30000, 30000, 20000, 3000},  // others used 30000 of the 50000
        {10000, 60000, 0, 0},
    };
    for (const Case& c : cases) {
        TaxData_Sch12_MultigHomeReno f;
        f.fld_EligibleExpenses = c.expenses;
        f.fld_ExpensesClaimedByOthers = c.byOthers;
        f.Calculate01();
        EXPECT_NEAR(f.fld_ExpensesUsed, c.used, kEps);
        EXPECT_NEAR(f.getAmount(), c.credit, kEps);
    }
}

TEST(AnnexlibCalculation, Sch15DeductsContributionsWithinTheRoomAndCarriesTheRest)
{
    TaxData_Sch15 f;
    f.fld_UnusedContrib = 2000;
    f.fld_Contributions = 8000;
    f.fld_ParticipationRoom = 8000;
    f.Calculate01();
    EXPECT_NEAR(f.fld_Deductible, 10000, kEps);  // 2000 + 8000
    EXPECT_NEAR(f.getAmount(), 8000, kEps);      // the room
    EXPECT_NEAR(f.fld_UnusedCarried, 2000, kEps);

    f.fld_bChooseAmount = true;
    f.fld_ChosenAmount = 5000;
    f.Calculate01();
    EXPECT_NEAR(f.fld_20805, 5000, kEps);
    EXPECT_NEAR(f.fld_UnusedCarried, 5000, kEps);
}

TEST(AnnexlibCalculation, SumsAndDifferencesOfTheSmallForms)
{
    TaxData_T5004 t5004;
    t5004.fld_ShelterAmt1 = 300;
    t5004.fld_ShelterAmt2 = 200;
    t5004.fld_ShelterAmt3 = -100;
    t5004.Calculate01();
    EXPECT_NEAR(t5004.fld_TotalClaim, 400, kEps);  // 300 + 200 - 100

    TaxData_T2043 t2043;
    t2043.fld_CreditOwn = 1200;
    t2043.fld_CreditPartnership = 300;
    t2043.Calculate01();
    EXPECT_NEAR(t2043.getAmount(), 1500, kEps);

    CTaxData_RC71 rc71;
    rc71.fld_484 = 1000;
    rc71.fld_AmountPaid = 850;
    rc71.Calculate01();
    EXPECT_NEAR(rc71.fld_Discount, 150, kEps);  // 1000 - 850
    rc71.fld_AmountPaid = 1200;
    rc71.Calculate01();
    EXPECT_NEAR(rc71.fld_Discount, 0, kEps);

    TaxData_T746New t746;
    t746.fld_RefundIncluded = 3000;
    t746.fld_Undeducted = 2000;
    t746.Calculate01();
    EXPECT_NEAR(t746.getAmount(), 2000, kEps);  // least of 3000 and 2000

    CTaxData_T1ADJ adj;
    adj.fld_PrevAmt1 = 1000;
    adj.fld_Change1 = -250;
    adj.fld_Change2 = 500;
    adj.Calculate01();
    EXPECT_NEAR(adj.fld_Revised1, 750, kEps);  // 1000 - 250
    EXPECT_NEAR(adj.fld_Revised2, 500, kEps);  // 0 + 500

    TaxData_T1198 t1198;
    t1198.fld_TotalPayment = 20000;
    t1198.fld_Portion1 = 5000;
    t1198.fld_Portion2 = 4000;
    t1198.Calculate01();
    EXPECT_NEAR(t1198.fld_PriorYearsTotal, 9000, kEps);   // 5000 + 4000
    EXPECT_NEAR(t1198.fld_CurrentYearPart, 11000, kEps);  // 20000 - 9000

    TaxData_T1135New t1135;
    t1135.fld_FundsMaxCost = 1000;
    t1135.fld_SharesMaxCost = 2000;
    t1135.fld_DealerMaxCost = 500;
    t1135.fld_FundsIncome = 10;
    t1135.fld_DebtsIncome = 20;
    t1135.fld_SharesGainLoss = 100;
    t1135.fld_RealPropGainLoss = -250;
    EXPECT_EQ(t1135.Calculate(), 0);
    EXPECT_NEAR(t1135.fld_TotalMaxCost, 3500, kEps);   // 1000 + 2000 + 500
    EXPECT_NEAR(t1135.fld_TotalIncome, 30, kEps);      // 10 + 20
    EXPECT_NEAR(t1135.fld_TotalGainLoss, -150, kEps);  // 100 - 250
}

TEST(AnnexlibCalculation, InstalmentsSpreadTheTaxNotWithheldOverFourQuarters)
{
    TaxData_InstalmentCalc f;
    f.fld_NetFedTax = 6000;
    f.fld_ProvTax = 3000;
    f.fld_TaxWithheld = 1000;
    f.Calculate01();
    EXPECT_NEAR(f.fld_NetTaxOwing, 8000, kEps);  // 6000 + 3000 - 1000
    for (const CFloatField* q : {&f.fld_Instalment1, &f.fld_Instalment2, &f.fld_Instalment3, &f.fld_Instalment4})
        EXPECT_NEAR(*q, 2000, kEps);
    EXPECT_TRUE(f.fld_bInstalment);

    f.fld_TaxWithheld = 10000;
    f.Calculate01();
    EXPECT_NEAR(f.fld_NetTaxOwing, 0, kEps);
    EXPECT_NEAR(f.fld_Instalment4, 0, kEps);
    EXPECT_FALSE(f.fld_bInstalment);
}

TEST(AnnexlibCalculation, InstalmentsComeFromTheReturnFormIntoTheSummary)
{
    TaxData_T1New t1;
    TaxData_T1KSNew summary;
    // Total payable 5000 of which 1000 provincial; credits 2500 of which 500 are this year's
    // instalments, which do not lower next year's: 5000 - (2500 - 500) = 3000 left to pay.
    t1.fld_435 = 5000.0;
    t1.fld_428 = 1000.0;
    t1.fld_482 = 2500.0;
    t1.fld_476 = 500.0;
    TaxData_InstalmentCalc f;
    f.Calculate(&t1, &summary);
    EXPECT_NEAR(f.fld_NetFedTax, 4000.0, kEps);
    EXPECT_NEAR(f.fld_ProvTax, 1000.0, kEps);
    EXPECT_NEAR(f.fld_TaxWithheld, 2000.0, kEps);
    EXPECT_NEAR(f.fld_NetTaxOwing, 3000.0, kEps);
    for (const CFloatField* q : {&summary.fld_instalment1, &summary.fld_instalment2, &summary.fld_instalment3,
                                 &summary.fld_instalment4})
        EXPECT_NEAR(*q, 750.0, kEps);
    EXPECT_EQ(summary.fld_instalment4_date.value, QDate(2026, 12, 15));
    // 3000 does not exceed 3000: no instalments are asked for; in Quebec the limit is 1800.
    EXPECT_FALSE(summary.fld_bInstalment.isChecked());
    t1.setMainTaxProvince(PROV_QC);
    f.Calculate(&t1, &summary);
    EXPECT_TRUE(summary.fld_bInstalment.isChecked());
    // Without a summary the form still calculates.
    t1.fld_476 = 0.0;
    f.Calculate(&t1, nullptr);
    EXPECT_NEAR(f.fld_Instalment1, 625.0, kEps);
}
