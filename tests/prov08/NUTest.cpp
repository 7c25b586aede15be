// The Nunavut manager and forms: the brackets and amount codes, the young children amount,
// NU479's credits, T1317, the checks and the filing records. Amounts are worked by hand in the
// comments.
#include "CTaxData_T1317.h"
#include "NUTaxManager.h"
#include "NetfileGenObjParamStru.h"
#include "ProvinceManagerFixture.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_Sch11.h"
#include <algorithm>
#include <memory>

namespace {
constexpr double kCents = 1e-6;
using NUManager = ProvinceManagerFixture<NUTaxManager>;
} // namespace

TEST_F(NUManager, BracketsAmountCodesAndForms)
{
    // The thresholds follow from the taxes on them (2188.28 / 0.04 = 54707, and so on).
    std::list<double> thresholds;
    m_manager.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{54707.0, 109413.0, 177881.0}));
    std::unique_ptr<CTaxData_Form> t1317(m_manager.NewFormData(FORM_T1317, false));
    EXPECT_TRUE(qobject_cast<CTaxData_T1317*>(t1317.get()));
    std::unique_ptr<CTaxData_Form> none(m_manager.NewFormData(FORM_PE_Tax, true));
    EXPECT_FALSE(none);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_NU_Sch11), FORM_Sch11);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_NU_Tax), FORM_NONE);
    int flag = 5;
    EXPECT_FALSE(m_manager.getProvAmountClaimed(58230, flag));
    EXPECT_EQ(flag, 0);

    auto* nu = add<TaxData_NU_Tax>(FORM_NU_Tax);
    income(60000.0);
    calculate();
    // 2188.28 + 5293 x 0.07 = 2558.79; less 19274 x 0.04 = 770.96: 1787.83
    EXPECT_NEAR(nu->fld_tax_inc_tax, 2558.79, kCents);
    EXPECT_NEAR(m_t1.fld_428, 1787.83, kCents);
    double value = 0.0;
    EXPECT_FALSE(m_manager.getProvAmountClaimed(6250, value));
    // Pension income 2500 gives 2000.
    m_t1.fld_314 = 2500.0;
    calculate();
    EXPECT_DOUBLE_EQ(nu->fld_pension_inc, 2000.0);
}

// A part-year resident's basic amount, and a year of no days.
TEST_F(NUManager, PartYearDaysProrateTheBasicAmountAndAZeroYearGivesZero)
{
    auto* nu = add<TaxData_NU_Tax>(FORM_NU_Tax);
    // 19274 x 183 / 365 = 9663.4027397; at 4 %: 386.5361096; 2558.79 - 386.5361096 = 2172.2538904
    expectBasicAmountProrated(nu->fld_base_amount, 9663.4027397, 2172.2538904, 2558.79);
}

TEST_F(NUManager, YoungChildrenCountedFromTheDependantsAt1200Each)
{
    auto* nu = add<TaxData_NU_Tax>(FORM_NU_Tax);
    m_deps.AllocData(3);
    const int births[] = {2022, 2020, 2019};  // aged 3, 5 and 6 at the end of 2025
    for (int i = 0; i < 3; ++i) {
        m_deps.getDep(i)->fld_DOB = QDate(births[i], 3, 1);
        m_deps.getDep(i)->fld_Relationship = DependantInfoStruct::kRelationshipChild;
    }
    nu->SetDepInfo(&m_deps);
    income(60000.0);
    calculate();
    // Two children aged 0 to 5: 2 x 1200 = 2400, and 2558.79 - (19274 + 2400) x 0.04 = 1691.83.
    EXPECT_DOUBLE_EQ(nu->fld_YoungChild_Num, 2.0);
    EXPECT_DOUBLE_EQ(nu->fld_YoungChild_Amt, 2400.0);
    EXPECT_NEAR(m_t1.fld_428, 1691.83, kCents);
    double value = 0.0;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(58230, value));
    EXPECT_DOUBLE_EQ(value, 2400.0);
    // A typed number stays: 3 x 1200.
    nu->fld_YoungChild_Num_overwrite = true;
    nu->fld_YoungChild_Num = 3.0;
    calculate();
    EXPECT_DOUBLE_EQ(nu->fld_YoungChild_Amt, 3600.0);
    // Outside Nunavut: none.
    nu->setMainTaxProvince(PROV_NT);
    calculate();
    EXPECT_DOUBLE_EQ(nu->fld_YoungChild_Num, 0.0);
    EXPECT_DOUBLE_EQ(nu->fld_YoungChild_Amt, 0.0);
}

TEST_F(NUManager, CostOfLivingAndPoliticalCredits)
{
    auto* nu = add<TaxData_NU_Tax>(FORM_NU_Tax);
    auto* credit = add<TaxData_NU_Credit>(FORM_NU_Credit);
    credit->fld_ApplyF6394 = true;
    // Adjusted net income 50000: 1000; 70000: 1400 + supplement 200; 80000: 1500 (held) +
    // 255.12 (400 held).
    for (const auto& [income, basic, supplement] : std::vector<std::tuple<double, double, double>>{
             {50000.0, 1000.0, 0.0}, {70000.0, 1400.0, 200.0}, {80000.0, 1500.0, 255.12}}) {
        m_t1.fld_236 = income;
        m_t1.fld_260 = income;
        calculate();
        EXPECT_NEAR(credit->fld_basic_credit, basic, kCents) << income;
        EXPECT_NEAR(credit->fld_supple_credit, supplement, kCents) << income;
        EXPECT_NEAR(credit->fld_63990, basic + supplement, kCents) << income;
    }
    // Political contributions 500: 100 + 400 x 0.5 = 300, within the tax left after line 14.
    credit->fld_63991 = 500.0;
    calculate();
    EXPECT_NEAR(credit->fld_temp_8, 300.0, kCents);
    EXPECT_NEAR(credit->fld_polcredit, 300.0, kCents);
    EXPECT_NEAR(m_t1.fld_479, 1755.12 + 300.0, kCents);
    // A Nunavut tax of 50 with no cost of living credit limits it to 50.
    credit->setMainTaxProvince(PROV_ON);
    credit->fld_63991 = 1000.0;
    calculate();
    credit->fld_NU_Tax = 50.0;
    credit->CalculateCredits();
    EXPECT_DOUBLE_EQ(credit->fld_63990, 0.0);
    EXPECT_DOUBLE_EQ(credit->fld_temp_8, 500.0);
    EXPECT_DOUBLE_EQ(credit->fld_polcredit, 50.0);
    (void)nu;
}

// A bankrupt person keeps line 8 shown but gets neither the supplement nor line 63990; below
// 60000 there is no supplement; a negative political contribution counts as none.
TEST_F(NUManager, BankruptcyTheSupplementFloorAndANegativeContribution)
{
    auto* credit = add<TaxData_NU_Credit>(FORM_NU_Credit);
    credit->fld_ApplyF6394 = true;
    credit->fld_Line236T1 = 70000.0;
    credit->isBankrupt = true;
    credit->CalculateCredits();
    // 70000 x 0.02 = 1400 on line 8.
    EXPECT_NEAR(credit->fld_basic_credit, 1400.0, kCents);
    EXPECT_DOUBLE_EQ(credit->fld_supple_credit, 0.0);
    EXPECT_DOUBLE_EQ(credit->fld_63990, 0.0);

    // 55000 x 0.02 = 1100; 55000 is below 60000: no supplement.
    credit->isBankrupt = false;
    credit->fld_Line236T1 = 55000.0;
    credit->fld_63991 = -100.0;
    credit->CalculateCredits();
    EXPECT_NEAR(credit->fld_basic_credit, 1100.0, kCents);
    EXPECT_DOUBLE_EQ(credit->fld_supple_credit, 0.0);
    EXPECT_NEAR(credit->fld_63990, 1100.0, kCents);
    EXPECT_DOUBLE_EQ(credit->fld_63991, 0.0);
    EXPECT_DOUBLE_EQ(credit->fld_temp_8, 0.0);
    EXPECT_DOUBLE_EQ(credit->fld_polcredit, 0.0);
}

TEST_F(NUManager, T1317CalculatesOnItsOwn)
{
    CTaxData_T1317 form;
    EXPECT_DOUBLE_EQ(form.fld_share, 100.0);
    form.fld_nonben_directcost = 1000.0;
    form.fld_nonben_indirect = 500.0;
    form.fld_ben_directcost = 1000.0;
    form.fld_ben_indirect = 500.0;
    form.fld_creditcert = 600.0;
    form.fld_share = 150.0;
    static_cast<CTaxData_Form&>(form).Calculate();
    // 1000 + 10 % of 500 = 1050: 315 at 30 % and 525 at 50 %; 840 held to the certificate 600.
    EXPECT_DOUBLE_EQ(form.fld_nonben_totalcost, 1050.0);
    EXPECT_NEAR(form.fld_nonben_trainexp, 315.0, kCents);
    EXPECT_NEAR(form.fld_ben_trainexp, 525.0, kCents);
    EXPECT_NEAR(form.fld_maxcredit, 840.0, kCents);
    EXPECT_DOUBLE_EQ(form.fld_traincredit, 600.0);
    EXPECT_DOUBLE_EQ(form.fld_share, 100.0);
    EXPECT_DOUBLE_EQ(form.fld_final, 600.0);
    form.fld_share = 50.0;
    form.fld_nonben_assist = 5000.0;
    form.Calculate();
    EXPECT_DOUBLE_EQ(form.fld_nonben_afterassist, 0.0);
    EXPECT_DOUBLE_EQ(form.fld_nonben_trainexp, 0.0);
    EXPECT_DOUBLE_EQ(form.fld_final, 262.5);  // 525 at 50 %
}

TEST_F(NUManager, Schedule11ChecksAndFilingRecords)
{
    auto* nu = add<TaxData_NU_Tax>(FORM_NU_Tax);
    auto* s11 = add<TaxData_NU_Sch11>(FORM_NU_Sch11);
    TaxData_Sch11 federal;
    federal.fld_ColB_Month = 4.0;
    federal.fld_ColC_Month = 8.0;
    income(60000.0);
    calculate(&federal);
    // Part-time 4 x 120 = 480 and 4 x 20 = 80; full-time 8 x 400 = 3200 and 8 x 65 = 520.
    EXPECT_DOUBLE_EQ(s11->fld_ColB_Edu, 480.0);
    EXPECT_DOUBLE_EQ(s11->fld_ColB_Txt, 80.0);
    EXPECT_DOUBLE_EQ(s11->fld_ColC_Edu, 3200.0);
    EXPECT_DOUBLE_EQ(s11->fld_ColC_Txt, 520.0);
    // Line 11 above 54707: 2558.79 / 0.04 = 63969.75.
    EXPECT_NEAR(s11->fld_7, 63969.75, kCents);
    EXPECT_DOUBLE_EQ(nu->fld_tuition, 4280.0);

    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), CString("Tuition and education amount must be claimed in Federal and Provincial "
                                        "Schedule 11 at the same time."));

    nu->fld_claim_6229 = true;
    calculate(&federal);
    EXPECT_DOUBLE_EQ(nu->fld_6229, 722.0);
    NetfileGenObjParamStru param;
    nu->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(62290), CString("722"));
    EXPECT_EQ(param.records.at(63710), CString("0"));
    EXPECT_EQ(param.records.count(57990), 1u);
}

TEST_F(NUManager, CreditsFilingRecordsAndTheYoungChildrenChecks)
{
    auto* nu = add<TaxData_NU_Tax>(FORM_NU_Tax);
    auto* credit = add<TaxData_NU_Credit>(FORM_NU_Credit);
    auto* s2 = add<TaxData_NU_Sch2>(FORM_NU_Sch2);
    credit->fld_63991 = 100.0;
    income(50000.0);
    calculate();
    NetfileGenObjParamStru param;
    credit->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(63990), CString("1000.00"));  // 50000 x 2 %
    EXPECT_EQ(param.records.at(63991), CString("100"));
    EXPECT_EQ(param.records.count(62450), 1u);

    // Line 58230 claimed on the NU428 and line 59000 on NU(S2) at once (a married person may
    // claim Schedule 2).
    m_t1.fld_nMaritalStatus = 0;
    nu->fld_YoungChild_Num_overwrite = true;
    nu->fld_YoungChild_Num = 1.0;
    s2->fld_5900 = 1200.0;
    calculate();
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        CString("Field 58230 (page 1 of NU Tax) and field 59000 (NU Schedule 2) cannot be claimed at "
                                "the same time.")),
              messages.end());
    // Both spouses claiming line 58230.
    NUTaxManager spouse;
    std::unique_ptr<CTaxData_Form> spouseTax(spouse.NewFormData(FORM_NU_Tax, true));
    static_cast<TaxData_NU_Tax*>(spouseTax.get())->fld_YoungChild_Amt = 1200.0;
    messages.clear();
    m_manager.ValidateWithCoupled(messages, &spouse);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), CString("You and your spouse can NOT claim field 58230 of NU Tax form at the same time."));
}

TEST_F(NUManager, Schedule11TransferIsHeldAndFiled)
{
    add<TaxData_NU_Tax>(FORM_NU_Tax);
    auto* s11 = add<TaxData_NU_Sch11>(FORM_NU_Sch11);
    TaxData_Sch11 federal;
    federal.fld_CurTuitionAmt = 2000.0;
    s11->fld_1 = 3000.0;
    s11->fld_20 = 3000.0;
    // Taxable income 20000 less the basic amount 19274 leaves 726 of room, taken from last
    // year's 3000; this year's 2000 is all transferable (line 23 = 2000), so 3000 becomes 2000
    // and 3000 - 726 + 2000 - 2000 = 2274 is carried forward.
    income(20000.0);
    calculate(&federal);
    EXPECT_DOUBLE_EQ(s11->fld_9, 726.0);
    EXPECT_DOUBLE_EQ(s11->fld_13, 726.0);
    EXPECT_DOUBLE_EQ(s11->fld_19, 2000.0);
    EXPECT_DOUBLE_EQ(s11->fld_20, 2000.0);
    EXPECT_DOUBLE_EQ(s11->fld_21, 2274.0);
    NetfileGenObjParamStru param;
    s11->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(59200), CString("2000"));
}
