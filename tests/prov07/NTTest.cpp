// The Northwest Territories manager and forms: the brackets and amount codes, NT479's
// cost-of-living credits, the political contribution credit, the checks and the filing records.
// Amounts are worked by hand in the comments.
#include "NTTaxManager.h"
#include "NetfileGenObjParamStru.h"
#include "ProvinceManagerFixture.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include <memory>

namespace {
constexpr double kCents = 1e-6;
using NTManager = ProvinceManagerFixture<NTTaxManager>;
} // namespace

TEST_F(NTManager, TaxAmountCodesAndTwins)
{
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_NT_Sch2), FORM_Sch2);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_Sch11), FORM_NT_Sch11);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_NT_Tax), FORM_NONE);
    double value = 1.0;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5920, value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_FALSE(m_manager.getProvAmountClaimed(11001, value));
    EXPECT_FALSE(m_manager.setProvAmountClaimed(11001, 10.0));

    auto* nt = add<TaxData_NT_Tax>(FORM_NT_Tax);
    income(60000.0);
    calculate();
    // 3065.88 + 8036 x 0.086 = 3756.976; less 17842 x 0.059 = 1052.678: 2704.298
    EXPECT_NEAR(nt->fld_tax_inc_tax, 3756.976, kCents);
    EXPECT_NEAR(m_t1.fld_428, 2704.298, kCents);
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5804, value));
    EXPECT_DOUBLE_EQ(value, 17842.0);
    // 1500 of pension income gives 1000.
    m_t1.fld_314 = 1500.0;
    calculate();
    EXPECT_DOUBLE_EQ(nt->fld_pension_inc, 1000.0);
}

// A part-year resident's basic amount, and a year of no days.
TEST_F(NTManager, PartYearDaysProrateTheBasicAmountAndAZeroYearGivesZero)
{
    auto* nt = add<TaxData_NT_Tax>(FORM_NT_Tax);
    // 17842 x 183 / 365 = 8945.4410959; at 5.9 %: 527.7810247; 3756.976 - 527.7810247 = 3229.1949753
    expectBasicAmountProrated(nt->fld_base_amount, 8945.4410959, 3229.1949753, 3756.976);
}

// The dependant and disability credits chosen on the return: an infirm dependant aged 40 with a
// net income of 10000 (line 58200), a parent aged 75 with 22000 (line 58400), the person's own
// disability amount (line 58440) and the first dependant's disability transferred (line 58480);
// then the same for a return of half the year's days.
TEST_F(NTManager, DependantAndDisabilityCreditsOfTheReturnsPeriod)
{
    auto* nt = add<TaxData_NT_Tax>(FORM_NT_Tax);
    m_deps.AllocData(2);
    m_deps.getDep(0)->fld_DOB = QDate(1985, 3, 1);
    m_deps.getDep(0)->fld_NetIncome = 10000.0;
    m_deps.getDep(0)->fld_InfirmCode = 2;
    m_deps.getDep(1)->fld_DOB = QDate(1950, 3, 1);
    m_deps.getDep(1)->fld_NetIncome = 22000.0;
    m_deps.getDep(1)->fld_InfirmCode = 1;
    nt->SetDepInfo(&m_deps);
    m_t1.fld_ws5820_1 = 1;
    m_t1.fld_ws5840_1 = 2;
    m_t1.fld_318_dep1.fld_DepIndex = 1;
    nt->fld_5844.fld_bClaim = true;
    income(60000.0);
    calculate();
    // Infirm: 14305 - 10000 = 4305 (below 5914). Caregiver: 5914 less the income above
    // 26111 - 5914 = 20197, 22000 - 20197 = 1803: 4111. Disability: 14469 (no supplement at
    // 40); the transfer of an adult dependant: 14469.
    EXPECT_DOUBLE_EQ(nt->fld_infirmdep_amount, 4305.0);
    EXPECT_DOUBLE_EQ(nt->fld_caregiver, 4111.0);
    EXPECT_DOUBLE_EQ(nt->fld_disability, 14469.0);
    EXPECT_DOUBLE_EQ(nt->fld_disability_transfer, 14469.0);

    // Half the days of the year in the return's period: each line halved.
    m_t1.m_dReturnDays = 182.5;
    calculate();
    EXPECT_DOUBLE_EQ(nt->fld_infirmdep_amount, 2152.5);
    EXPECT_DOUBLE_EQ(nt->fld_caregiver, 2055.5);
    EXPECT_DOUBLE_EQ(nt->fld_disability, 7234.5);
    EXPECT_DOUBLE_EQ(nt->fld_disability_transfer, 7234.5);
}

// The dividend tax credit: line 12000 holds all taxable dividends, line 12010 the part that is
// not eligible. 2530 with 1150 not eligible: 1380 x 0.115 = 158.70 and 1150 x 0.06 = 69.00,
// 227.70 in all.
TEST_F(NTManager, DividendCreditSeparatesEligibleDividends)
{
    auto* nt = add<TaxData_NT_Tax>(FORM_NT_Tax);
    income(60000.0);
    m_t1.fld_12000 = 2530.0;
    m_t1.fld_12010 = 1150.0;
    calculate();
    EXPECT_NEAR(nt->fld_6152, 227.7, kCents);
}

TEST_F(NTManager, PoliticalContributionCredit)
{
    auto* nt = add<TaxData_NT_Tax>(FORM_NT_Tax);
    income(60000.0);
    // All of 100; 100 + 400 x 0.5 = 300; above 900: 500.
    for (const auto& [contribution, credit] :
         std::vector<std::pair<double, double>>{{100.0, 100.0}, {500.0, 300.0}, {1000.0, 500.0}}) {
        nt->fld_6255 = contribution;
        calculate();
        EXPECT_NEAR(nt->fld_polcredit, credit, kCents) << contribution;
    }
}

TEST_F(NTManager, CostOfLivingCreditsByBands)
{
    add<TaxData_NT_Tax>(FORM_NT_Tax);
    auto* credit = add<TaxData_NT_Credit>(FORM_NT_Credit);
    m_manager.SetTaxReturnDefaultValues(&m_t1, nullptr);
    EXPECT_TRUE(credit->fld_bClaimCostLivingSupplement.isChecked());
    // 12000 x 0.026 = 312; 312 + 36000 x 0.0125 = 762; 762 + 18000 x 0.01 = 942; above: 942.
    for (const auto& [income, expected] : std::vector<std::pair<double, double>>{
             {12000.0, 312.0}, {48000.0, 762.0}, {66000.0, 942.0}, {70000.0, 942.0}}) {
        m_t1.fld_236 = income;
        m_t1.fld_260 = income;
        calculate();
        EXPECT_NEAR(credit->fld_62460, expected, kCents) << income;
        EXPECT_NEAR(credit->fld_Amt6250, income <= 66000.0 ? expected : 0.0, kCents) << income;
    }
    // A single claimant with a credit of 100 (income 3846.15...): supplement 350 - 100 = 250,
    // total 350, which reaches line 47900.
    m_t1.fld_236 = 100.0 / 0.026;
    calculate();
    EXPECT_NEAR(credit->fld_62460, 100.0, kCents);
    EXPECT_NEAR(credit->fld_62490, 250.0, kCents);
    EXPECT_NEAR(credit->fld_62510, 350.0, kCents);
    EXPECT_NEAR(m_t1.fld_479, 350.0, kCents);

    // With a spouse: 350 + 350 - (200 + 300) = 200, total 400; a spouse's 1000 is held to 942.
    m_t1.fld_nMaritalStatus = 0;
    m_t1.fld_236 = 200.0 / 0.026;
    credit->fld_6248 = 300.0;
    calculate();
    EXPECT_NEAR(credit->fld_62490, 200.0, kCents);
    EXPECT_NEAR(credit->fld_62510, 400.0, kCents);
    credit->fld_6248 = 1000.0;
    calculate();
    EXPECT_DOUBLE_EQ(credit->fld_6248, 942.0);

    NetfileGenObjParamStru param;
    credit->WriteNetfile(0, param);
    EXPECT_EQ(param.records.count(62460), 1u);
    EXPECT_EQ(param.records.at(62480), CString("942"));
    EXPECT_EQ(param.records.count(62510), 1u);

    // Outside the territory nothing is claimed and nothing is filed.
    credit->setMainTaxProvince(PROV_AB);
    calculate();
    EXPECT_DOUBLE_EQ(credit->fld_62510, 0.0);
    NetfileGenObjParamStru none;
    credit->WriteNetfile(0, none);
    EXPECT_TRUE(none.records.empty());
}

// With a spouse and the box set, line 62480 is filed even at 0 (formkit's dollar writer writes
// every amount), so record 8001, which marks a line 62480 left unwritten, does not follow; a
// bankrupt person gets none of the credits while the basic supplement stays shown.
TEST_F(NTManager, TheSpouseLineIsFiledAtZeroAndABankruptPersonGetsNoCredit)
{
    auto* credit = add<TaxData_NT_Credit>(FORM_NT_Credit);
    m_manager.SetTaxReturnDefaultValues(&m_t1, nullptr);
    credit->fld_fromline236 = 200.0 / 0.026;
    credit->hasSpouse = true;
    credit->CalculateCostOfLivingCredits();
    // A credit of 200: 350 + 350 - (200 + 0) = 500; 500 + 200 = 700.
    EXPECT_NEAR(credit->fld_62460, 200.0, kCents);
    EXPECT_NEAR(credit->fld_62490, 500.0, kCents);
    EXPECT_NEAR(credit->fld_62510, 700.0, kCents);
    NetfileGenObjParamStru param;
    credit->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(62480), CString("0"));
    EXPECT_EQ(param.records.count(8001), 0u);
    EXPECT_EQ(param.records.at(62510), CString("700"));

    credit->fld_6248 = 300.0;
    credit->isBankrupt = true;
    credit->CalculateCostOfLivingCredits();
    for (const CFloatField* line :
         {&credit->fld_62460, &credit->fld_6247, &credit->fld_6248, &credit->fld_62490, &credit->fld_62510})
        EXPECT_DOUBLE_EQ(line->value, 0.0);
    EXPECT_DOUBLE_EQ(credit->fld_basic_supplement, 350.0);
}

TEST_F(NTManager, ChecksAndFilingRecords)
{
    auto* nt = add<TaxData_NT_Tax>(FORM_NT_Tax);
    auto* credit = add<TaxData_NT_Credit>(FORM_NT_Credit);
    income(60000.0);
    calculate();
    std::list<CString> messages;
    TaxData_Sch2 federal2;
    m_manager.Validate(messages, &m_t1, &federal2, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(),
              CString("Please add both Federal and Provincial (Northwest Territories) Schedule 2 into tax return."));

    // Both spouses claiming the supplement.
    NTTaxManager spouse;
    std::unique_ptr<CTaxData_Form> spouseCredit(spouse.NewFormData(FORM_NT_Credit, true));
    static_cast<TaxData_NT_Credit*>(spouseCredit.get())->fld_bClaimCostLivingSupplement = true;
    credit->fld_bClaimCostLivingSupplement = true;
    messages.clear();
    m_manager.ValidateWithCoupled(messages, &spouse);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), CString("Only one spouse can claim NT Cost of Living Supplement in form NT479."));

    nt->fld_6255 = 100.0;
    calculate();
    NetfileGenObjParamStru param;
    nt->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(57980), CString("1053"));  // 17842 x 0.059 = 1052.678
    EXPECT_EQ(param.records.at(62550), CString("100"));
    EXPECT_EQ(param.records.count(56760), 1u);
}

TEST_F(NTManager, Schedule11MonthsValidationAndFilingRecord)
{
    add<TaxData_NT_Tax>(FORM_NT_Tax);
    auto* s11 = add<TaxData_NT_Sch11>(FORM_NT_Sch11);
    TaxData_Sch11 federal;
    federal.fld_ColB_Month = 10.0;
    federal.fld_ColC_Month = 10.0;
    income(0.0);
    calculate(&federal);
    // 10 x 120 = 1200 and 10 x 400 = 4000; no room, so line 19 = 5000 and nothing is claimed.
    EXPECT_DOUBLE_EQ(s11->fld_3, 1200.0);
    EXPECT_DOUBLE_EQ(s11->fld_4, 4000.0);
    EXPECT_DOUBLE_EQ(s11->fld_13, 0.0);
    EXPECT_DOUBLE_EQ(s11->fld_19, 5000.0);
    std::list<CString> messages;
    EXPECT_EQ(s11->Validate(0, messages), 1);
    EXPECT_EQ(messages.front(),
              CString("Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12."));
    s11->fld_20 = 1234.0;
    calculate(&federal);
    NetfileGenObjParamStru param;
    s11->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(59200), CString("1234"));
}

TEST_F(NTManager, TheSpousesCostOfLivingCreditArrivesAfterStage5)
{
    add<TaxData_NT_Tax>(FORM_NT_Tax);
    auto* credit = add<TaxData_NT_Credit>(FORM_NT_Credit);
    NTTaxManager spouse;
    std::unique_ptr<CTaxData_Form> spouseForm(spouse.NewFormData(FORM_NT_Credit, true));
    static_cast<TaxData_NT_Credit*>(spouseForm.get())->fld_62460 = 640.0;
    m_manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&spouse);
    EXPECT_DOUBLE_EQ(credit->fld_6248, 640.0);
    // A spouse of another province does not know the code: 0.
    CProvincialTaxManager elsewhere(PROV_ON);
    m_manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&elsewhere);
    EXPECT_DOUBLE_EQ(credit->fld_6248, 0.0);
}
