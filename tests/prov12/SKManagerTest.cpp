// The Saskatchewan manager: forms, amount codes, the calculation hooks and the checks. Amounts
// are worked by hand in the comments.
#include "CSKTaxManager.h"
#include "ProvinceManagerFixture.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_T1279.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1KSNew.h"
#include <memory>

namespace {
constexpr double kCents = 1e-6;
using SKManager = ProvinceManagerFixture<CSKTaxManager>;
} // namespace

TEST_F(SKManager, FormsAmountCodesAndTwins)
{
    EXPECT_EQ(m_manager.getProvince(), PROV_SK);
    std::list<double> thresholds;
    m_manager.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{53463.0, 152750.0}));
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_SK_Sch2), FORM_Sch2);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_Sch11), FORM_SK_Sch11);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_SK_Tax), FORM_NONE);

    // Without SK(S11) code 11001 is not answered and cannot be set.
    double value = 7.0;
    EXPECT_FALSE(m_manager.getProvAmountClaimed(11001, value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_FALSE(m_manager.setProvAmountClaimed(11001, 500.0));
    auto* s11 = add<TaxData_SK_Sch11>(FORM_SK_Sch11);
    EXPECT_TRUE(m_manager.setProvAmountClaimed(11001, 500.0));
    EXPECT_DOUBLE_EQ(s11->fld_1, 500.0);
    int count = 3;
    EXPECT_FALSE(m_manager.getProvAmountClaimed(5804, count));
    EXPECT_EQ(count, 0);

    auto* sk = add<TaxData_SK_Tax>(FORM_SK_Tax);
    income(60000.0);
    calculate();
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5804, value));
    EXPECT_DOUBLE_EQ(value, 19491.0);
    // The largest home renovation claim: 5000 less 1000 under 65, 6000 less 1000 from 65.
    EXPECT_TRUE(m_manager.getProvAmountClaimed(CSKTaxManager::kKeyHomeRenovationLimit, value));
    EXPECT_DOUBLE_EQ(value, 4000.0);
    sk->isAgeNotUnder65 = true;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(CSKTaxManager::kKeyHomeRenovationLimit, value));
    EXPECT_DOUBLE_EQ(value, 5000.0);
    EXPECT_FALSE(m_manager.getProvAmountClaimed(4242, value));
}

TEST_F(SKManager, TaxAndCreditsReachTheReturnAndSchedule11MeasuresByTheTax)
{
    auto* sk = add<TaxData_SK_Tax>(FORM_SK_Tax);
    auto* credit = add<TaxData_SK_Credit>(FORM_SK_Credit);
    auto* s11 = add<TaxData_SK_Sch11>(FORM_SK_Sch11);
    credit->fld_61268 = 15000.0;
    income(60000.0);
    TaxData_Sch11 federal;
    calculate(&federal);
    // 5613.62 + 6537 x 0.125 = 6430.745; less 2046.555: 4384.19.
    EXPECT_NEAR(m_t1.fld_428, 4384.19, kCents);
    // Above 53463 line 2 is the line-8 tax at the lowest rate: 6430.745 / 0.105.
    EXPECT_NEAR(s11->fld_7, 6430.745 / 0.105, kCents);
    EXPECT_NEAR(s11->fld_Line8ProvTax, 6430.745, kCents);
    // Half of the fertility expenses of 15000.
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 7500.0);
    EXPECT_DOUBLE_EQ(sk->fld_tuition, s11->fld_10);

    income(53463.0);
    calculate(&federal);
    EXPECT_DOUBLE_EQ(s11->fld_7, 53463.0);
    EXPECT_DOUBLE_EQ(s11->fld_Line8ProvTax, 0.0);
}

TEST_F(SKManager, HomeRenovationReachesLine31InTheSecondPass)
{
    auto* sk = add<TaxData_SK_Tax>(FORM_SK_Tax);
    auto* s12 = add<TaxData_SK_Sch12>(FORM_SK_Sch12);
    s12->receipt(1).amount = 3500.0;
    income(60000.0);
    calculate();
    // 3500 less 1000 beside line 29, but line 31 was summed before it.
    EXPECT_DOUBLE_EQ(sk->fld_58340, 2500.0);
    EXPECT_DOUBLE_EQ(sk->fld_after_58357, 0.0);
    calculate();
    EXPECT_DOUBLE_EQ(sk->fld_after_58357, 2500.0);
}

TEST_F(SKManager, OnlyTheSpouseWithTheLowerTaxableIncomeCountsTheChildren)
{
    auto* sk = add<TaxData_SK_Tax>(FORM_SK_Tax);
    m_t1.fld_nMaritalStatus = 1;
    income(60000.0);
    m_t1.fld_ws_spouseinc.fld_SpouseIncomeLine260 = 59999.99;
    calculate();
    EXPECT_TRUE(sk->fld_6370_overwrite.isChecked());
    EXPECT_DOUBLE_EQ(sk->fld_6370, 0.0);

    TaxData_SK_Tax* other = sk;
    other->fld_6370_overwrite = false;
    m_t1.fld_ws_spouseinc.fld_SpouseIncomeLine260 = 60000.0;
    calculate();
    EXPECT_FALSE(other->fld_6370_overwrite.isChecked());
}

TEST_F(SKManager, ChecksAgainstTheFederalForms)
{
    auto* sk = add<TaxData_SK_Tax>(FORM_SK_Tax);
    auto* s2 = add<TaxData_SK_Sch2>(FORM_SK_Sch2);
    income(60000.0);
    calculate();
    m_t1.fld_316 = 13986.0;
    sk->fld_5821 = 7704.0;
    s2->fld_5901 = 100.0;
    TaxData_Sch11 federalS11;
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, &federalS11, nullptr, nullptr);
    const std::list<CString> expected = {
        "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial Tax Form "
        "at the same time.",
        "Please add both Federal and Provincial (Saskatchewan) Schedule 2 into tax return.",
        "Field 58210 in form SK Tax and field 59010 in from SK Schedule 2 cannot be claimed at the same time. \n"
        "Only one person of spouses/common-law partners can claim the amount.",
        "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time."};
    EXPECT_EQ(messages, expected);

    // A disability of 0.005 on one side only counts as not claimed on either.
    m_t1.fld_316 = 0.005;
    messages.clear();
    TaxData_Sch2 federalS2;
    federalS2.fld_355 = 500.0;
    m_manager.Validate(messages, &m_t1, &federalS2, nullptr, nullptr, &federalS11, nullptr, nullptr);
    EXPECT_EQ(messages.front(), CString("Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must "
                                        "be claimed at the same time."));
}

TEST_F(SKManager, ChecksWithTheSpouse)
{
    auto* sk = add<TaxData_SK_Tax>(FORM_SK_Tax);
    CSKTaxManager spouseManager;
    std::unique_ptr<CTaxData_Form> spouseForm(spouseManager.NewFormData(FORM_SK_Tax, true));
    auto* spouseSK = qobject_cast<TaxData_SK_Tax*>(spouseForm.get());
    ASSERT_TRUE(spouseSK);
    sk->fld_6370 = 1.0;
    spouseSK->fld_6370 = 1.0;
    // 3000 and 2000 with one spouse of 65: the larger limit is 5000.
    sk->fld_58340 = 3000.0;
    spouseSK->fld_58340 = 2000.0;
    spouseSK->isAgeNotUnder65 = true;
    std::list<CString> messages;
    m_manager.ValidateWithCoupled(messages, &spouseManager);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(),
              CString("Your spouse or common-law partner already claimed field 58210 in form SK Tax. The one whose has "
                      "less taxable income (line 26000 in T1) should claim this credit; The other can claim any "
                      "unused amount by completing SK Schedule 2."));
    spouseSK->fld_6370 = 0.0;
    spouseSK->fld_58340 = 2000.01;
    messages.clear();
    m_manager.ValidateWithCoupled(messages, &spouseManager);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(),
              CString("Home Renovation Expense Field 58340 claimed from both couple exceed maximum amount of $5,000."));
    spouseManager.FreeFormData(spouseForm.release(), true);
}

TEST_F(SKManager, SpouseAmountsComeFromTheSpousesManager)
{
    add<TaxData_SK_Tax>(FORM_SK_Tax);
    auto* s2 = add<TaxData_SK_Sch2>(FORM_SK_Sch2);
    CSKTaxManager spouseManager;
    DependantInfoStruct deps;
    spouseManager.setDepInfo(&deps);
    std::unique_ptr<CTaxData_Form> spouseForm(spouseManager.NewFormData(FORM_SK_Tax, true));
    auto* spouseSK = qobject_cast<TaxData_SK_Tax*>(spouseForm.get());
    spouseSK->fld_age_amount = 5000.0;
    spouseSK->fld_5821 = 7704.0;
    spouseSK->fld_base_amount = 19491.0;
    spouseSK->fld_cpp_emp = 1000.0;
    spouseSK->fld_ei = 500.0;
    m_manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouseManager);
    EXPECT_DOUBLE_EQ(s2->fld_5902, 5000.0);
    EXPECT_DOUBLE_EQ(s2->fld_5901, 7704.0);
    EXPECT_DOUBLE_EQ(s2->fld_SpF58040, 19491.0);
    EXPECT_DOUBLE_EQ(s2->fld_SpLine24, 1500.0);
    // A manager of no province answers nothing: every amount counts 0.
    CProvincialTaxManager nobody(PROV_NR14);
    m_manager.ExchangeCoupledInfoForProvTax_MainlyS2(&nobody);
    EXPECT_DOUBLE_EQ(s2->fld_5902, 0.0);
    EXPECT_DOUBLE_EQ(s2->fld_SpF58040, 0.0);
    spouseManager.FreeFormData(spouseForm.release(), true);
}

TEST_F(SKManager, SummaryAndChildrenChart)
{
    m_deps.AllocData(6);
    const int births[] = {2007, 2006, 2010, 2012, 2015, 2020};
    for (int i = 0; i < 6; ++i) {
        m_deps.getDep(i)->fld_FirstName = CString::asprintf("Kid%d", i + 1);
        m_deps.getDep(i)->fld_DOB = QDate(births[i], 1, 1);
        m_deps.getDep(i)->fld_Relationship = DependantInfoStruct::kRelationshipChild;
    }
    auto* sk = add<TaxData_SK_Tax>(FORM_SK_Tax);
    m_manager.SyncDepInfo(FORM_SK_Tax, &m_deps);
    // The dependant born 2006 is 19: rows 1 to 4 take the first four of the other five.
    EXPECT_EQ(sk->fld_childname_1.value, CString("Kid1"));
    EXPECT_EQ(sk->fld_childname_2.value, CString("Kid3"));
    EXPECT_EQ(sk->fld_childname_4.value, CString("Kid5"));
    EXPECT_EQ(sk->fld_relation_1.value, CString("Child"));

    income(60000.0);
    calculate();
    TaxData_T1KSNew summary;
    summary.fld_5860 = 9.0;
    summary.fld_6361 = 9.0;
    m_manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(summary.fld_5804, 19491.0);
    EXPECT_DOUBLE_EQ(summary.fld_5860, 0.0);
    EXPECT_DOUBLE_EQ(summary.fld_6361, 0.0);
}

TEST_F(SKManager, MineralExplorationCreditComesOnlyFromT1279)
{
    auto* sk = add<TaxData_SK_Tax>(FORM_SK_Tax);
    sk->fld_mineralcredit = 999.0;  // as the interview may bring it
    income(60000.0);
    calculate();
    EXPECT_DOUBLE_EQ(sk->fld_mineralcredit, 0.0);
    EXPECT_NEAR(m_t1.fld_428, 4384.19, kCents);

    auto* t1279 = add<TaxData_T1279>(FORM_T1279);
    t1279->fld_ElgbleAmt = 1000.0;
    calculate();
    // 30 % of 1000 = 300 comes off the 4384.19 left after line 77.
    EXPECT_NEAR(t1279->fld_TaxFromSK428, 4384.19, kCents);
    EXPECT_DOUBLE_EQ(sk->fld_mineralcredit, 300.0);
    EXPECT_NEAR(m_t1.fld_428, 4084.19, kCents);
}

TEST_F(SKManager, MedicalExpensesAndTheChildrenOfTheSpouseWithMoreIncome)
{
    auto* sk = add<TaxData_SK_Tax>(FORM_SK_Tax);
    m_t1.fld_nMaritalStatus = 1;
    m_t1.fld_33099 = 2500.0;
    income(60000.0);
    m_t1.fld_ws_spouseinc.fld_SpouseIncomeLine260 = 30000.0;
    calculate();
    // The federal medical expenses reach line 43, so both are claimed.
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(messages.empty());
    sk->fld_medexpense = 0.0;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(messages, (std::list<CString>{"Medical expenses amount must be claimed in field 330 of Federal Schedule "
                                            "1 and field 5868 of Provincial Tax Form at the same time."}));

    // Children entered by the spouse with the higher taxable income.
    sk->fld_6370 = 1.0;
    std::list<CString> formMessages;
    sk->Validate(0, formMessages);
    EXPECT_NE(std::find(formMessages.begin(), formMessages.end(),
                        CString("Your spouse or common-law partner has less taxable income on line 26000 of T1; he or "
                                "she should claim field 58210 in form SK Tax.")),
              formMessages.end());
}
