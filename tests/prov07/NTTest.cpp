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
