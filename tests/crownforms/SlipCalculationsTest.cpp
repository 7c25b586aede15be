// The slips' own corrections (Calculate02), checks, questions, display names, currency rule and
// spouse sharing. Every figure is worked by hand from the slips' rules beside its case.
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "FormTestSupport.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using formtest::expectAmounts;
using formtest::setAmounts;

namespace {
std::vector<CString> warnings(CTaxData_Form& slip)
{
    std::list<CString> list;
    slip.Warning(list);
    return {list.begin(), list.end()};
}

// A second calculation changes nothing on a slip the first one corrected.
void expectSettled(CTaxData_Form& slip)
{
    const QByteArray first = formtest::store(slip);
    slip.Calculate02();
    EXPECT_EQ(formtest::store(slip), first);
}
} // namespace

// --- T4 ----------------------------------------------------------------------------------------

TEST(SlipT4, FillsInsurableAndPensionableEarningsUpToTheYearsMaxima)
{
    struct Case {
        double income;
        double box24, box26;
    };
    // Boxes 24 and 26 take box 14, then 24 is capped at 65700 and 26 at 81200.
    for (const Case c : {Case{70000, 65700, 70000}, Case{90000, 65700, 81200}, Case{50000, 50000, 50000}}) {
        SCOPED_TRACE(c.income);
        TaxData_Slip_T4 t4;
        t4.box_prov = PROV_ON;
        setAmounts(t4, {{"box_14", c.income}, {"box_17", 300}, {"box_55", 40}, {"box_tax_quebec", 500}});
        EXPECT_EQ(t4.Calculate02(), 0);
        // Outside Quebec the Quebec amounts go.
        expectAmounts(t4,
                      {{"box_24", c.box24}, {"box_26", c.box26}, {"box_17", 0}, {"box_55", 0}, {"box_tax_quebec", 0}});
        expectSettled(t4);
    }
}

TEST(SlipT4, AnEmploymentCodeFillsTheEarningsFromItsGrossIncome)
{
    TaxData_Slip_T4 t4;
    t4.box_prov = PROV_ON;
    t4.box_29 = 1;  // code 12
    t4.box_29_code12_grossincome = 30000;
    t4.Calculate02();
    expectAmounts(t4, {{"box_24", 30000}, {"box_26", 30000}, {"box_29_code12_grossincome", 30000}});
    expectSettled(t4);
    // "Not applicable" afterwards clears the code incomes at the next calculation.
    t4.box_29 = 3;
    t4.Calculate02();
    expectAmounts(t4, {{"box_29_code12_grossincome", 0}});
}

TEST(SlipT4, ExemptionsOverridesAndCaps)
{
    TaxData_Slip_T4 exempt;
    exempt.box_prov = PROV_ON;
    exempt.box_cpp_exempted = 1;
    exempt.box_ei_exempted = 1;
    exempt.box_40percent_control = 1;
    setAmounts(exempt, {{"box_14", 40000}, {"box_16", 900}, {"box_46", 100}, {"box_46_government", 150}});
    exempt.Calculate02();
    // Exempt: 24 and 26 are 0, box 16 is not capped at box 26, box 40% control stays.
    expectAmounts(exempt, {{"box_24", 0}, {"box_26", 0}, {"box_16", 900}, {"box_46_government", 100}});
    EXPECT_TRUE(exempt.box_40percent_control.isChecked());

    TaxData_Slip_T4 own;
    own.box_prov = PROV_ON;
    own.box_bOverwrite_box_24 = 1;
    setAmounts(own, {{"box_14", 50000}, {"box_24", 1000}});
    own.Calculate02();
    expectAmounts(own, {{"box_24", 1000}});
    own.box_24 = 0.0;  // no code in box 29: step 5 fills the empty box
    own.Calculate02();
    expectAmounts(own, {{"box_24", 50000}});

    TaxData_Slip_T4 quebec;
    quebec.box_prov = PROV_QC;
    setAmounts(quebec, {{"box_14", 30000}, {"box_16", 1000}, {"box_17", 1200}, {"box_20", -5}});
    quebec.Calculate02();
    expectAmounts(quebec, {{"box_17", 0}, {"box_16", 1000}, {"box_20", 0}});
}

TEST(SlipT4, ChecksAndExemptIncome)
{
    TaxData_Slip_T4 t4;
    t4.box_29 = 0;
    t4.box_ei_exempted = 1;
    t4.box_55 = 20.0;
    t4.box_45 = "6";
    const std::vector<CString> messages = formtest::validationMessages(t4);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], CString("You entered code 11 in box 29 of T4 slip, however, you didn't enter the total "
                                   "related self-employment income in the T4 slip."));
    EXPECT_EQ(messages[1], CString("PPIP amount in box 55 of T4 slip can NOT be claimed if the EI is exempted and the "
                                   "tax payer doesn't own more than 40% voting share of the company."));
    EXPECT_EQ(messages[2], CString("Box 45 value can only be from '1' to '5'."));
    TaxData_Slip_T4 clean;
    clean.box_45 = " ";
    EXPECT_TRUE(formtest::validationMessages(clean).empty());

    clean.box_71 = 0.005;
    EXPECT_FALSE(clean.containIndianItem());
    clean.box_71 = 0.009;
    EXPECT_TRUE(clean.containIndianItem());
}

// --- T4A, T4A(P), T4A(OAS), T4E ------------------------------------------------------------------

TEST(SlipT4A, ClearsItsWorksheetValuesAndChecksBox15)
{
    TaxData_Slip_T4A t4a;
    setAmounts(t4a, {{"box_124", -50}, {"box_16", -10}, {"box_ws_28_6811", 7}});
    t4a.Calculate02();
    expectAmounts(t4a, {{"box_124", 0}, {"box_16", -10}, {"box_ws_28_6811", 0}});
    expectSettled(t4a);
    t4a.box_15 = "0";
    EXPECT_EQ(formtest::validationMessages(t4a),
              std::vector<CString>{CString("Box 15 value can only be from '1' to '5'.")});
    t4a.box_15 = "3";
    EXPECT_TRUE(formtest::validationMessages(t4a).empty());
}

TEST(SlipT4AP, Box20IsTheSumOfTheBenefitsUnlessOverwritten)
{
    TaxData_Slip_T4AP t4ap;
    setAmounts(t4ap, {{"box_14", 8000}, {"box_16", 2000}, {"box_21", 15}, {"box_23", -3}});
    t4ap.Calculate02();
    // 8000 + 2000 = 10000; months bounded to 12; a negative box 23 stays.
    expectAmounts(t4ap, {{"box_20", 10000}, {"box_21", 12}, {"box_23", -3}});
    expectSettled(t4ap);

    t4ap.box_ws_overwrite20 = 1;
    t4ap.box_20 = 9000.0;
    t4ap.box_23 = 13.0;
    t4ap.Calculate02();
    expectAmounts(t4ap, {{"box_20", 9000}, {"box_23", 12}});
}

TEST(SlipT4AP, ChecksAndQuestions)
{
    TaxData_Slip_T4AP fresh;
    EXPECT_EQ(formtest::validationMessages(fresh),
              std::vector<CString>{CString("Please specify the T4A(P) slip is from CPP or QPP benefit.")});

    TaxData_Slip_T4AP t4ap;
    t4ap.box_IsCPP = 0;
    t4ap.box_14 = 6000.0;
    t4ap.box_21 = 6.0;
    t4ap.box_23 = 5.94;  // 6 + 5.94 + 0.05 = 11.99: 11 months, a short year
    t4ap.m_iTaxpayerAge = 69;
    // Box 21 without a disability benefit.
    EXPECT_EQ(formtest::validationMessages(t4ap).size(), 1u);
    EXPECT_EQ(warnings(t4ap), std::vector<CString>{CString("Please confirm that this is NOT first year receiving CPP "
                                                           "retirement benefit as indicated in T4A(P) slip")});
    t4ap.m_iTaxpayerAge = 70;
    EXPECT_TRUE(warnings(t4ap).empty());
    t4ap.m_iTaxpayerAge = 60;
    t4ap.box_23 = 5.96;  // 12 months
    EXPECT_TRUE(warnings(t4ap).empty());
}

TEST(SlipT4AOASAndT4E, Corrections)
{
    CSlipData_T4AOAS oas;
    oas.box_20 = -100.0;
    oas.Calculate02();
    expectAmounts(oas, {{"box_20", 0}});

    TaxData_Slip_T4E t4e;
    setAmounts(t4e, {{"box_7", 150}, {"box_15", 5000}, {"box_17", 1000}});
    t4e.Calculate02();
    // 5000 + 1000 = 6000 > 0.
    expectAmounts(t4e, {{"box_7", 100}, {"box_14", 6000}});
    t4e.box_18 = 7000.0;
    t4e.Calculate02();
    expectAmounts(t4e, {{"box_14", 7000}});
    expectSettled(t4e);

    TaxData_Slip_T4E above;
    setAmounts(above, {{"box_14", 8000}, {"box_15", 3000}, {"box_30", 200}, {"box_30_F23210", 500}});
    above.Calculate02();
    expectAmounts(above, {{"box_14", 8000}, {"box_30_F23210", 200}});

    TaxData_Slip_T4E question;
    question.box_14 = 500.0;
    EXPECT_EQ(warnings(question), std::vector<CString>{CString("Please confirm box 15 of T4E slip is zero, it affects "
                                                               "field 23500 on page 3 of T1.")});
}

// --- Display names ------------------------------------------------------------------------------

TEST(SlipDisplayNames, TitleNameAndFixedRules)
{
    CString base;
    TaxData_Slip_T4 t4;
    t4.CTaxData_Form::GetDisplayName(base);
    EXPECT_FALSE(base.IsEmpty());
    struct Case {
        std::function<CString()> name;
        CString expected;
    };
    TaxData_Slip_T4FHSA fhsa;
    fhsa.box_name = "  ";
    TaxData_Slip_T4PS t4ps;
    t4ps.box_name = "  ";
    TaxData_Slip_T4E t4e;
    TaxData_Slip_PRPP prpp;
    prpp.box_Employer = "Acme";
    prpp.box_ContractNumber = "77";
    TaxData_Slip_PRPP contractOnly;
    contractOnly.box_ContractNumber = "5";
    TaxData_Slip_T1204 t1204;
    TaxData_Slip_MBShelterAssist shelter;
    t4.box_name = "   ";
    auto nameOf = [](CTaxData_Form& f) {
        CString n = "x";
        f.GetDisplayName(n);
        return n;
    };
    CString fhsaBase;
    fhsa.CTaxData_Form::GetDisplayName(fhsaBase);
    EXPECT_EQ(nameOf(t4), base);             // blanks only: the base's name
    EXPECT_EQ(nameOf(fhsa), fhsaBase);       // likewise
    EXPECT_EQ(nameOf(t4ps), CString("  "));  // the title rule keeps blanks
    EXPECT_EQ(nameOf(t4e), CString("Employment Insurance Benefit"));
    EXPECT_EQ(nameOf(prpp), CString("Acme Contract 77"));
    EXPECT_EQ(nameOf(contractOnly), CString("Contract 5"));
    EXPECT_EQ(nameOf(t1204), CString());
    EXPECT_EQ(nameOf(shelter), CString());
    t4.box_name = "Maple Ltd";
    EXPECT_EQ(nameOf(t4), CString("Maple Ltd"));
}

// --- Currency, T3, T5, NR4 ------------------------------------------------------------------------

TEST(SlipCurrency, KnownCurrenciesTakeTheirRateUnlessTheUserTypedOne)
{
    struct Case {
        const char* code;
        double typed;
        double expected;
    };
    const Case cases[] = {
        {"usd", 1.0, 1.3978}, {"usd", 1.005, 1.3978}, {"usd", 1.02, 1.02}, {"CHF", 0.0, 1.0},
        {"CHF", 0.7, 0.7},    {"JPY", 0.0, 0.00935},  {"", 1.7, 1.0},      {"   ", 1.35, 1.0},
        {"cad", 1.4, 1.0},    {"eur", 1.0, 1.5782},   {"xyz", 0.0, 1.0},   {"USD", 1.25, 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.typed));
        TaxData_Slip_T3 t3;
        TaxData_Slip_T5 t5;
        TaxData_Slip_NR4 nr4;
        t3.box_curcy_name = c.code;
        t3.box_curcy_rate = c.typed;
        t5.box_curcy_name = c.code;
        t5.box_curcy_rate = c.typed;
        nr4.box_curcy_name = c.code;
        nr4.box_curcy_rate = c.typed;
        t3.Calculate02();
        t5.Calculate02();
        nr4.Calculate02();
        EXPECT_EQ(t3.box_curcy_rate.value, c.expected);
        EXPECT_EQ(t5.box_curcy_rate.value, c.expected);
        EXPECT_EQ(nr4.box_curcy_rate.value, c.expected);
    }
}

TEST(SlipT3, ClaimsTheBoxesAtTheRateAndPercentage)
{
    TaxData_Slip_T3 t3;
    t3.Calculate02();
    expectAmounts(t3, {{"box_21_percent", 0}});
    t3.box_curcy_name = "USD";
    t3.box_percent = 60.0;
    setAmounts(t3, {{"box_21", -1000}, {"box_23", 100}, {"box_49", 2000}, {"box_50", 2760}});
    t3.Calculate02();
    // -1000 x 1.3978 x 60 / 100 = -838.68; 100 x 1.3978 x 0.6 = 83.868; 2000 x 1.3978 x 0.6 = 1677.36
    EXPECT_NEAR(t3.box_21_percent.value, -838.68, 1e-9);
    EXPECT_NEAR(t3.box_23_percent.value, 83.868, 1e-9);
    EXPECT_NEAR(t3.box_49_percent.value, 1677.36, 1e-9);
    expectSettled(t3);
    EXPECT_TRUE(t3.IsShared());
    // Box 23 without box 32.
    EXPECT_EQ(formtest::validationMessages(t3),
              std::vector<CString>{CString("box 23 and 32 should both have an amount at the same time.")});
    t3.box_50 = 0.0;
    EXPECT_EQ(formtest::validationMessages(t3).size(), 2u);
    for (const auto& [percent, clamped] : {std::pair<double, double>{150, 100}, {-5, 0}}) {
        t3.box_percent = percent;
        t3.Calculate02();
        EXPECT_EQ(t3.box_percent.value, clamped);
    }
    EXPECT_EQ(t3.box_23_percent.value, 0.0);
}

TEST(SlipT3, TheYearRollLetsTheNextCalculationGiveTheCurrencyItsRate)
{
    struct Case {
        const char* code;
        double rolled;
    };
    // The roll sets 1; a known currency then takes its table rate, another one keeps 1.
    for (const Case c : {Case{"EUR", 1.5782}, Case{"JPY", 0.00935}, Case{"CHF", 1.0}, Case{"CAD", 1.0}}) {
        SCOPED_TRACE(c.code);
        for (bool keep : {true, false}) {
            TaxData_Slip_T3 t3;
            t3.box_curcy_name = c.code;
            t3.box_curcy_rate = 1.42;
            t3.box_percent = 60.0;
            t3.ChangeToNewYearData(keep);
            t3.Calculate02();
            EXPECT_EQ(t3.box_curcy_rate.value, c.rolled);
            // A roll without the data goes back to the whole slip, not to a claim of nothing.
            EXPECT_EQ(t3.box_percent.value, keep ? 60.0 : 100.0);
        }
    }
}

TEST(SlipT5, ClampsTotalsInterestAndClaimsUnregisteredShares)
{
    TaxData_Slip_T5 t5;
    EXPECT_EQ(t5.fields().size(), 27u);  // 2 of the shared-form base + 25
    setAmounts(t5, {{"box_13", 999},
                    {"box_9909", 100},
                    {"box_9910", 50},
                    {"box_9911", -20},
                    {"box_19", -40},
                    {"box_10", 1000},
                    {"box_11", 1380}});
    t5.box_percent = 50.0;
    t5.Calculate02();
    // 100 + 50 + 0 = 150; claimed at 50 %: 75; box 19 stays -40, claimed -20.
    expectAmounts(t5, {{"box_9911", 0}, {"box_13", 150}, {"box_19", -40}});
    EXPECT_EQ(t5.claimedOf("box_13")->value, 75.0);
    EXPECT_EQ(t5.claimedOf("box_19")->value, -20.0);
    EXPECT_EQ(t5.claimedOf("box_10")->value, 500.0);
    EXPECT_EQ(t5.box_13_percent.name(), CString("box_13_percent"));
    EXPECT_EQ(t5.findField("box_13_percent"), nullptr);
    expectSettled(t5);
    EXPECT_TRUE(formtest::validationMessages(t5).empty());
    for (const auto& [percent, shared] :
         {std::pair<double, bool>{100, false}, {99.995, false}, {99.99, true}, {60, true}}) {
        t5.box_percent = percent;
        EXPECT_EQ(t5.IsShared(), shared) << percent;
    }
}

TEST(SlipSharing, ThePartnerClaimsTheRestUnlessTheEditedCopySaysOverwrite)
{
    // Taxpayer's copy at 60 %: the partner's becomes 100 - 60 = 40.
    TaxData_Slip_T3 mine, theirs;
    theirs.box_percent = 75.0;
    mine.box_percent = 60.0;
    mine.box_21 = 800.0;
    theirs.SyncSharedData(&mine);
    EXPECT_EQ(theirs.box_percent.value, 40.0);
    EXPECT_EQ(theirs.box_21.value, 800.0);
    // With the edited copy's overwrite box ticked the partner keeps its own 40.
    mine.box_bOverwritePercentIfShared = 1;
    mine.box_percent = 70.0;
    mine.box_21 = 900.0;
    theirs.SyncSharedData(&mine);
    EXPECT_EQ(theirs.box_percent.value, 40.0);
    EXPECT_EQ(theirs.box_21.value, 900.0);

    TaxData_Slip_T5 t5mine, t5theirs;
    t5mine.box_percent = 60.0;
    t5mine.box_10 = 100.0;
    t5mine.Calculate02();
    t5theirs.SyncSharedData(&t5mine);
    EXPECT_EQ(t5theirs.box_percent.value, 40.0);
    EXPECT_EQ(t5theirs.claimedOf("box_10")->value, 60.0);  // copied; the next calculation redoes it
    t5mine.box_bOverwritePercentIfShared = 1;
    t5theirs.SyncSharedData(&t5mine);
    EXPECT_EQ(t5theirs.box_percent.value, 40.0);

    // The T5013 has no overwrite box: always the rest.
    TaxData_Slip_T5013 p1, p2;
    p1.box_percent = 70.0;
    p1.box_128 = 321.0;
    p2.SyncSharedData(&p1);
    EXPECT_EQ(p2.box_percent.value, 30.0);
    EXPECT_EQ(p2.box_128.value, 321.0);
    p1.box_percent = 100.0;
    p2.SyncSharedData(&p1);
    EXPECT_EQ(formtest::validationMessages(p2),
              std::vector<CString>{CString("One tax slip has a shared percentage of zero.")});
    EXPECT_FALSE(p2.IsShared());
}

// --- The other slips ---------------------------------------------------------------------------

TEST(SlipSmall, T2202T5007T5006T5013AndTheEmptyOnes)
{
    TaxData_Slip_T2202 t2202;
    setAmounts(t2202, {{"box_MonthPT_1", 4},
                       {"box_MonthPT_2", 4},
                       {"box_MonthFT_2", 8},
                       {"box_Fee_1", 1200.50},
                       {"box_Fee_2", 3000},
                       {"box_TotalFee", 55}});
    t2202.Calculate02();
    // 4 + 4 = 8; 0 + 8 = 8; 1200.50 + 3000 = 4200.50 (the typed total is replaced).
    expectAmounts(t2202, {{"box_TotalMonthPT", 8}, {"box_TotalMonthFT", 8}, {"box_TotalFee", 4200.50}});
    expectSettled(t2202);

    for (const auto& [typed, kept] : {std::pair<double, double>{1.5, 1}, {-0.2, 0}, {0.4, 0.4}}) {
        CSlipData_T5007 t5007;
        t5007.box_14 = typed;
        t5007.Calculate02();
        EXPECT_EQ(t5007.box_14.value, kept);
    }
    CSlipData_T5007 t5007;
    EXPECT_EQ(formtest::validationMessages(t5007),
              std::vector<CString>{CString("please select the province where this T5007 slip was issued from.")});
    t5007.prov = PROV_MB;
    EXPECT_TRUE(formtest::validationMessages(t5007).empty());

    TaxData_Slip_T5006 t5006;
    setAmounts(t5006, {{"box_8", 1000}, {"box_8_assis", 1500}, {"box_10", 500}, {"box_10_assis", 200}});
    t5006.Calculate02();
    expectAmounts(t5006, {{"box_8_assis", 1000}, {"box_10_assis", 200}});

    TaxData_Slip_T5013 t5013;
    setAmounts(t5013, {{"box_108", -500}, {"box_104", -70}});
    t5013.Calculate02();
    expectAmounts(t5013, {{"box_108", 0}, {"box_104", -70}});
    EXPECT_TRUE(formtest::validationMessages(t5013).empty());

    TaxData_Slip_T4RSP t4rsp;
    t4rsp.box_28 = -300.0;
    t4rsp.Calculate02();
    expectAmounts(t4rsp, {{"box_28", -300}});
    TaxData_Slip_T4ARCA arca;
    arca.box_12 = -9.0;
    EXPECT_TRUE(formtest::validationMessages(arca).empty());
    TaxData_Slip_T4FHSA fhsa;
    EXPECT_TRUE(formtest::validationMessages(fhsa).empty());
    TaxData_Slip_NR4 nr4;
    nr4.Calculate02();
    EXPECT_EQ(nr4.box_curcy_rate.value, 1.0);
    EXPECT_TRUE(formtest::validationMessages(nr4).empty());
    CSlipData_T5003 t5003;
    CString name;
    t5003.box_title = "X";
    t5003.GetDisplayName(name);
    EXPECT_EQ(name, CString("X"));
}
