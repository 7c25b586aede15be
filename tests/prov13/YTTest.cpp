// The Yukon manager and forms: the brackets and amount codes, the First Nations tax, the
// political contribution credit, YT479, T1232, Schedule 14 and the filing records. Amounts are
// worked by hand in the comments.
#include "NetfileGenObjParamStru.h"
#include "ProvinceManagerFixture.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "YTTaxManager.h"
#include <algorithm>
#include <memory>

namespace {
constexpr double kCents = 1e-6;
using YTManager = ProvinceManagerFixture<YTTaxManager>;
} // namespace

TEST_F(YTManager, ThresholdsTwinsAndAmountCodes)
{
    std::list<double> thresholds;
    m_manager.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{57375.0, 114750.0, 177882.0}));
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_YT_Sch2), FORM_Sch2);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_Sch2), FORM_YT_Sch2);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_YT_Tax), FORM_NONE);
    double value = 3.0;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5920, value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_FALSE(m_manager.getProvAmountClaimed(11001, value));
    EXPECT_FALSE(m_manager.getProvAmountClaimed(5840, value));
    EXPECT_DOUBLE_EQ(value, 0.0);

    auto* yt = add<TaxData_YT_Tax>(FORM_YT_Tax);
    add<TaxData_YT_Credit>(FORM_YT_Credit);
    add<TaxData_YT_NewC1>(FORM_YT_NewC1);
    income(60000.0);
    m_t1.fld_300 = 16129.0;
    calculate();
    // The bracket of 60000: 57375 at 9 % on 3672.
    EXPECT_DOUBLE_EQ(yt->fld_basic_inc, 57375.0);
    EXPECT_DOUBLE_EQ(yt->fld_rate, 0.09);
    EXPECT_DOUBLE_EQ(yt->fld_base_tax, 3672.0);
    // 3672 + 2625 x 0.09 - 16129 x 0.064 = 2875.994
    EXPECT_NEAR(m_t1.fld_428, 2875.994, kCents);
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5804, value));
    EXPECT_DOUBLE_EQ(value, 16129.0);
    EXPECT_TRUE(m_manager.IsNonRefTaxCreditAllUsed());
}

TEST_F(YTManager, AChosenFirstNationAbatesAndNoneLeavesYT432AtZero)
{
    auto* yt = add<TaxData_YT_Tax>(FORM_YT_Tax);
    add<TaxData_YT_Credit>(FORM_YT_Credit);
    auto* c1 = add<TaxData_YT_NewC1>(FORM_YT_NewC1);
    income(60000.0);
    m_t1.fld_300 = 16129.0;
    m_t1.fld_429 = 5000.0;
    m_t1.fld_iFirstNation = 0;
    calculate();
    EXPECT_DOUBLE_EQ(c1->fld_441, 0.0);
    EXPECT_DOUBLE_EQ(c1->fld_toF63860, 0.0);
    EXPECT_DOUBLE_EQ(c1->fld_432, 0.0);
    EXPECT_DOUBLE_EQ(m_t1.m_dFirstNationAbatementRate, 0.0);

    // Settlement land: the Yukon share (100 %, left by the pass before) of the federal tax
    // 5000 is abated at 95 %: 4750; the Yukon tax before the credit (2875.994) at 95 %:
    // 2732.1943; line 7 = 7482.1943, and the Yukon tax falls to 143.7997.
    m_t1.fld_iFirstNation = 3;
    calculate();
    EXPECT_DOUBLE_EQ(m_t1.m_dFirstNationAbatementRate, 0.95);
    EXPECT_TRUE(c1->m_onSettlementLand);
    EXPECT_DOUBLE_EQ(c1->fld_F429Sch1, 5000.0);
    EXPECT_NEAR(c1->fld_441, 4750.0, kCents);
    EXPECT_NEAR(c1->fld_toF63860, 2732.1943, kCents);
    EXPECT_NEAR(c1->fld_432, 7482.1943, kCents);
    EXPECT_NEAR(yt->fld_YT_tax, 143.7997, kCents);
    EXPECT_NEAR(m_t1.fld_432, 7482.1943, kCents);
    EXPECT_NEAR(m_t1.fld_441, 4750.0, kCents);
    EXPECT_NEAR(m_t1.m_dFirstNationFederalAbatement, 4750.0, kCents);

    // A number beyond the table is no First Nation.
    m_t1.fld_iFirstNation = 99;
    calculate();
    EXPECT_FALSE(c1->m_onSettlementLand);
    EXPECT_DOUBLE_EQ(c1->fld_432, 0.0);
    EXPECT_DOUBLE_EQ(m_t1.m_dFirstNationAbatementRate, 0.0);
}

// YT432's own steps: on settlement land line 3 = 95 % of line 1, line 6 = 95 % of line 4 and
// line 7 their sum; off it all three are 0; outside a Yukon return lines 3 and 7 are 0 while
// line 6 keeps its 95 %.
TEST_F(YTManager, YT432StepsOnAndOffSettlementLand)
{
    struct Case {
        bool settled;
        ENUMTYPE_PROVINCE province;
        double line3, line6, line7;
    };
    // 10000 x 0.95 = 9500; 2000 x 0.95 = 1900; 9500 + 1900 = 11400.
    for (const Case& c : {Case{true, PROV_YT, 9500.0, 1900.0, 11400.0}, Case{false, PROV_YT, 0.0, 0.0, 0.0},
                          Case{true, PROV_BC, 0.0, 1900.0, 0.0}}) {
        TaxData_YT_NewC1 c1;
        c1.setMainTaxProvince(c.province);
        c1.m_onSettlementLand = c.settled;
        c1.m_abatementRate = c.settled ? 0.95 : 0.0;
        c1.fld_F429Sch1 = 10000.0;
        c1.fld_line74_YT428 = 2000.0;
        c1.CalculateAbatement();
        c1.CalculateCredit();
        c1.CalculateTotal();
        EXPECT_NEAR(c1.fld_441, c.line3, kCents) << c.settled << c.province;
        EXPECT_NEAR(c1.fld_toF63860, c.line6, kCents) << c.settled << c.province;
        EXPECT_NEAR(c1.fld_432, c.line7, kCents) << c.settled << c.province;
    }
}

TEST_F(YTManager, PoliticalCreditCreditsAndRebates)
{
    auto* yt = add<TaxData_YT_Tax>(FORM_YT_Tax);
    auto* credit = add<TaxData_YT_Credit>(FORM_YT_Credit);
    add<TaxData_YT_NewC1>(FORM_YT_NewC1);
    auto* rd = add<TaxData_YT_T1232>(FORM_YT_T1232);
    auto* s14 = add<TaxData_YT_Sch14>(FORM_YT_Sch14);
    income(100000.0);
    m_t1.fld_300 = 16129.0;
    // 400 x 0.75 = 300; 300 + 350 x 0.5 = 475; 475 + 525 x 0.3333 = 649.9825; above 1275: 650.
    for (const auto& [contribution, amount] : std::vector<std::pair<double, double>>{
             {400.0, 300.0}, {750.0, 475.0}, {1275.0, 649.9825}, {2000.0, 650.0}}) {
        yt->fld_63850 = contribution;
        calculate();
        EXPECT_NEAR(yt->fld_polcredit_cal, amount, kCents) << contribution;
    }

    // Fitness fees 500 x 0.064 = 32; T1232: 100000 x 15 % = 15000 and the part paid to the
    // university held to 100000, at 5 % = 5000; mining row 100 % x 0.5 x 120000 = 60000 at
    // 3.647 % = 2188.2; fertility 30000 held to 25000 gives 10000.
    credit->fld_63800 = 500.0;
    rd->fld_totalexp = 100000.0;
    rd->fld_line3_a = 150000.0;
    s14->fld_ming_c2_1 = 100.0;
    s14->fld_ming_c3_1 = 0.5;
    s14->fld_ming_ucc_1 = 100000.0;
    s14->fld_ming_cca_1 = 20000.0;
    s14->fld_mining_adjfactor = 1.0;
    credit->fld_61268 = 30000.0;
    calculate();
    EXPECT_NEAR(credit->fld_63800_credit, 32.0, kCents);
    EXPECT_DOUBLE_EQ(rd->fld_line3_a, 100000.0);
    EXPECT_NEAR(rd->fld_line8, 20000.0, kCents);
    EXPECT_NEAR(credit->fld_63840, 20000.0, kCents);
    EXPECT_NEAR(s14->fld_ming_c7_1, 60000.0, kCents);
    EXPECT_NEAR(credit->fld_63856, 2188.2, kCents);
    EXPECT_DOUBLE_EQ(credit->fld_61268, 25000.0);
    EXPECT_DOUBLE_EQ(credit->fld_61268_credit, 10000.0);
    // 32 + 20000 + 2188.2 + 10000 = 32220.2
    EXPECT_NEAR(credit->fld_YT_credit, 32220.2, kCents);
    EXPECT_NEAR(m_t1.fld_479, 32220.2, kCents);

    // The health card answered No: no fertility credit, and record 63857 says 2.
    credit->fld_63857 = 1;
    calculate();
    EXPECT_DOUBLE_EQ(credit->fld_61268_credit, 0.0);
    NetfileGenObjParamStru param;
    credit->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(63857), CString("2"));
    EXPECT_EQ(param.records.at(63840), CString("20000.00"));
}

// YT479's steps: fertility expenses of 20000 give 8000; an unanswered card question with 100
// gives 40 and record 63857 = 1; outside a Yukon return the fitness line and line 2 are 0 while
// the rebates and the fertility credit still count (500 + 100 + 40 = 640).
TEST_F(YTManager, YT479FertilityAnswersAndAReturnOutsideYukon)
{
    auto* credit = add<TaxData_YT_Credit>(FORM_YT_Credit);
    credit->fld_63857 = 0;
    credit->fld_61268 = 20000.0;
    credit->CalculateFitnessCredit();
    credit->CalculateTotals();
    EXPECT_DOUBLE_EQ(credit->fld_61268_credit, 8000.0);

    credit->fld_63857 = -1;
    credit->fld_61268 = 100.0;
    credit->fld_63800 = 500.0;
    credit->fld_63840 = 1000.0;
    credit->fld_63855 = 500.0;
    credit->fld_63856 = 100.0;
    credit->setMainTaxProvince(PROV_BC);
    credit->CalculateFitnessCredit();
    credit->CalculateTotals();
    EXPECT_DOUBLE_EQ(credit->fld_61268_credit, 40.0);
    EXPECT_DOUBLE_EQ(credit->fld_63800, 0.0);
    EXPECT_DOUBLE_EQ(credit->fld_63800_credit, 0.0);
    EXPECT_DOUBLE_EQ(credit->fld_63840, 0.0);
    EXPECT_DOUBLE_EQ(credit->fld_YT_credit, 640.0);
    NetfileGenObjParamStru param;
    credit->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(63857), CString("1"));
}

// The business investment credit: Yukon tax of 40000 and credits of 20000 + 10000 allow 25000
// (the yearly limit), leaving 5000 to carry back: 3000, then 2000, then 0 of three entered 3000s;
// 15000 of tax is left. At 18 the credits are cleared.
TEST_F(YTManager, BusinessInvestmentCreditLimitAndCarryBacks)
{
    auto* yt = add<TaxData_YT_Tax>(FORM_YT_Tax);
    yt->m_age = 40;
    yt->fld_after_AMT = 40000.0;
    yt->fld_t2203_yt_percent = 100.0;
    yt->fld_63810 = 20000.0;
    yt->fld_after_63810 = 10000.0;
    yt->fld_63811 = 3000.0;
    yt->fld_63812 = 3000.0;
    yt->fld_63813 = 3000.0;
    yt->CalculateTerritorialTax();
    EXPECT_DOUBLE_EQ(yt->fld_Amt62, 40000.0);
    EXPECT_DOUBLE_EQ(yt->fld_TotalBITC, 30000.0);
    EXPECT_DOUBLE_EQ(yt->fld_AmtBITC, 25000.0);
    EXPECT_DOUBLE_EQ(yt->fld_UnusedBITC, 5000.0);
    EXPECT_DOUBLE_EQ(yt->fld_63811, 3000.0);
    EXPECT_DOUBLE_EQ(yt->fld_63812, 2000.0);
    EXPECT_DOUBLE_EQ(yt->fld_63813, 0.0);
    EXPECT_DOUBLE_EQ(yt->fld_b4_63860, 15000.0);

    yt->m_age = 18;
    yt->fld_63810 = 500.0;
    yt->fld_after_63810 = 200.0;
    yt->CalculateTerritorialTax();
    EXPECT_DOUBLE_EQ(yt->fld_TotalBITC, 0.0);
    EXPECT_DOUBLE_EQ(yt->fld_b4_63860, 40000.0);
}

TEST_F(YTManager, TaxFormFilingRecordsAndTheT1232Check)
{
    auto* yt = add<TaxData_YT_Tax>(FORM_YT_Tax);
    income(60000.0);
    m_t1.fld_300 = 16129.0;
    yt->fld_63850 = 400.0;
    calculate();
    NetfileGenObjParamStru param;
    yt->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(56950), CString("1032"));  // 16129 x 0.064 = 1032.256
    EXPECT_EQ(param.records.at(63850), CString("400"));
    EXPECT_EQ(param.records.count(63860), 1u);

    TaxData_YT_T1232 rd;
    rd.setMainTaxProvince(PROV_BC);
    std::list<CString> messages;
    EXPECT_EQ(rd.Validate(0, messages), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(),
              CString("This tax form or schedule can not be used if the tax payer's year end residence is not Yukon."));
}

TEST_F(YTManager, Schedule11ClaimTransferAndFilingRecord)
{
    auto* yt = add<TaxData_YT_Tax>(FORM_YT_Tax);
    auto* s11 = add<TaxData_YT_Sch11>(FORM_YT_Sch11);
    TaxData_Sch11 federal;
    federal.fld_320 = 4000.0;
    federal.fld_32001 = 2000.0;
    s11->fld_1 = 3000.0;
    s11->fld_transfer = 1500.0;
    // Income 40000 (below 57375) less the credits 33000 of line 7 leaves 7000 of room: 3000 of
    // last year's amounts, then 4000 of this year's 6000; the transfer is held to 5000 - 4000.
    income(40000.0);
    m_t1.fld_300 = 33000.0;
    calculate(&federal);
    EXPECT_DOUBLE_EQ(s11->fld_59140, 6000.0);
    EXPECT_DOUBLE_EQ(s11->fld_UnusedMax, 7000.0);
    EXPECT_DOUBLE_EQ(s11->fld_10, 3000.0);
    EXPECT_DOUBLE_EQ(s11->fld_NewClaim, 4000.0);
    EXPECT_DOUBLE_EQ(yt->fld_tuition, 7000.0);
    EXPECT_DOUBLE_EQ(s11->fld_19, 1000.0);
    EXPECT_DOUBLE_EQ(s11->fld_transfer, 1000.0);
    // 9000 available, 7000 claimed, 1000 transferred: 1000 carried forward.
    EXPECT_DOUBLE_EQ(s11->fld_carry, 1000.0);
    NetfileGenObjParamStru param;
    s11->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(59200), CString("1000"));
}

// The Yukon checks live in the manager: each claim made on one side only, the children's arts
// amount beyond 500 a child (no dependants here: any amount), the schedules held on one side,
// and a carbon price rebate without a business; before filing, a transfer on one side only.
TEST_F(YTManager, ValidationMessagesInTheirOrder)
{
    auto* yt = add<TaxData_YT_Tax>(FORM_YT_Tax);
    auto* s14 = add<TaxData_YT_Sch14>(FORM_YT_Sch14);
    m_t1.fld_313 = 1000.0;
    yt->fld_disability = 9000.0;
    yt->fld_58326 = 100.0;
    m_t1.fld_33099 = 2500.0;
    s14->fld_F63855 = 50.0;
    TaxData_Sch2 federal2;
    TaxData_Sch11 federal11;
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, &federal2, nullptr, nullptr, &federal11, nullptr, nullptr);
    const std::list<CString> expected{
        CString("You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 of YT "
                "Tax at the same time."),
        CString("Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial "
                "Tax Form at the same time."),
        CString("According to dependant information, Field 5841 in YT tax form exceeds the limit."),
        CString("Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of "
                "Provincial Tax Form at the same time."),
        CString("Please add both Federal and Provincial (Yukon) Schedule 2 into tax return."),
        CString("Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same "
                "time."),
        CString("To claim YT business carbon price rebate (YT Sch14), there should be a self-employment activity, "
                "or rental/partnership income/loss."),
    };
    EXPECT_EQ(messages, expected);

    // Both Schedules 2, the pension amount on the federal one only; both Schedules 11 and the
    // transfer on the federal one only.
    auto* s2 = add<TaxData_YT_Sch2>(FORM_YT_Sch2);
    auto* s11 = add<TaxData_YT_Sch11>(FORM_YT_Sch11);
    federal2.fld_355 = 2000.0;
    s2->fld_5905 = 0.0;
    messages.clear();
    m_manager.Validate(messages, &m_t1, &federal2, nullptr, nullptr, &federal11, nullptr, nullptr);
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        CString("Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be "
                                "claimed at the same time.")),
              messages.end());
    federal11.fld_transferamt = 500.0;
    s11->fld_transfer = 0.0;
    messages.clear();
    EXPECT_TRUE(m_manager.AnyMsgBeforeNetfile(&m_t1, &federal11, messages));
    EXPECT_EQ(messages, std::list<CString>{CString("You claimed a transfer amount in field 32700 in federal Schedule "
                                                   "11, however you didn't claim the relating field 59200 in "
                                                   "provincial Schedule 11.")});
}

// The adoption claims of the couple: 10000 and 9580.01 for the same (second) child pass the
// 19580 a child allows; 10000 and 9580 do not.
TEST_F(YTManager, AdoptionOfOneChildInBothReturnsHeldTo19580)
{
    auto* yt = add<TaxData_YT_Tax>(FORM_YT_Tax);
    YTTaxManager spouse;
    std::unique_ptr<TaxData_YT_Tax> spouseYt(static_cast<TaxData_YT_Tax*>(spouse.NewFormData(FORM_YT_Tax, true)));
    for (const auto& [spouseExpenses, messageCount] :
         std::vector<std::pair<double, size_t>>{{9580.01, 1u}, {9580.0, 0u}}) {
        yt->fld_ws58330.m_moreChildren[0].expenses = 10000.0;
        spouseYt->fld_ws58330.m_moreChildren[0].expenses = spouseExpenses;
        yt->fld_ws58330.CalcResult(TaxData_YT_Tax::kAdoptionMaximum);
        spouseYt->fld_ws58330.CalcResult(TaxData_YT_Tax::kAdoptionMaximum);
        std::list<CString> messages;
        m_manager.ValidateWithCoupled(messages, &spouse);
        ASSERT_EQ(messages.size(), messageCount) << spouseExpenses;
        if (messageCount) {
            EXPECT_EQ(messages.front(),
                      CString("The total of field 58330 (adoption) for child 2 in both returns is more than $19580.00."));
        }
    }
}
