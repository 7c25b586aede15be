// The Manitoba manager: forms, keys, the calculation hooks, the interview entries and the
// checks. Amounts are worked by hand in the comments.
#include "CWizData_MB.h"
#include "MBTestSupport.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
constexpr double kCents = 1e-6;

class MBManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_manager.setDepInfo(&m_deps);
        m_manager.setTaxFormInfo(&m_t1, nullptr);
        // A single full-year Manitoba resident aged 40, as the driver leaves the form.
        m_t1.setMainTaxProvince(PROV_MB);
        m_t1.fld_nMaritalStatus = 5;
        m_t1.fld_DOB = QDate(1985, 6, 1);
        m_t1.m_dDaysInTaxYear = 365.0;
        m_t1.m_dDaysInCanada = 365.0;
        m_t1.m_dReturnDays = 365.0;
        m_t1.m_dProrationDays = 365.0;
    }
    void TearDown() override
    {
        for (CTaxData_Form* form : m_forms)
            if (!m_manager.FreeFormData(form, true))
                delete form;
        m_manager.FreeWizardData();
    }

    template <class Form>
    Form* add(ENUMTYPE_FORM id)
    {
        CTaxData_Form* form = m_manager.NewFormData(id, true);
        form->setMainTaxProvince(PROV_MB);
        m_forms.push_back(form);
        return qobject_cast<Form*>(form);
    }
    void remove(CTaxData_Form* form)
    {
        m_forms.erase(std::find(m_forms.begin(), m_forms.end(), form));
        EXPECT_TRUE(m_manager.FreeFormData(form, true));
    }
    void addMandatory()
    {
        m_tax = add<TaxData_MB_Tax>(FORM_MB_Tax);
        m_428a = add<TaxData_MB_428A>(FORM_MB_428A);
        m_credit = add<TaxData_MB_Credit>(FORM_MB_Credit);
    }
    // The driver's stages for one person alone.
    void calculate()
    {
        m_t1.fld_428 = 0.0;
        m_t1.fld_479 = 0.0;
        const std::list<TaxData_T2209_2036*> none;
        m_manager.CalcProvTax_BeforeExchData(&m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             none, nullptr, nullptr);
        m_manager.CalcProvTax_AfterExchData(&m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr,
                                            nullptr, nullptr);
        m_manager.CalcProvCredit(&m_t1, nullptr, nullptr, none);
    }

    CMBTaxManager m_manager;
    DependantInfoStruct m_deps;
    TaxData_T1New m_t1;
    std::vector<CTaxData_Form*> m_forms;
    TaxData_MB_Tax* m_tax = nullptr;
    TaxData_MB_428A* m_428a = nullptr;
    TaxData_MB_Credit* m_credit = nullptr;
};
} // namespace

TEST_F(MBManager, MakesAndFreesItsForms)
{
    EXPECT_EQ(m_manager.getProvince(), PROV_MB);
    std::unique_ptr<CTaxData_Form> loose(m_manager.NewFormData(FORM_MB_Credit, false));
    ASSERT_TRUE(loose);
    EXPECT_EQ(m_manager.getMBCredit(), nullptr);
    EXPECT_EQ(m_manager.NewFormData(FORM_Sch2, true), nullptr);
    for (int id : {60, 61, 87, 90, 91, 98, 114, 120, 126, 130, 132, 152, 211}) {
        CTaxData_Form* form = m_manager.NewFormData(ENUMTYPE_FORM(id), true);
        ASSERT_TRUE(form) << id;
        EXPECT_EQ(form->typeId(), id);
        EXPECT_TRUE(m_manager.FreeFormData(form, true)) << id;
    }
    EXPECT_EQ(m_manager.getMB428A(), nullptr);
    TaxData_Sch2 federal;
    EXPECT_FALSE(m_manager.FreeFormData(&federal, true));
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_MB_Sch2), FORM_Sch2);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_Sch11), FORM_MB_Sch11);
    EXPECT_EQ(m_manager.FindRelatedForm1(ENUMTYPE_FORM(4)), FORM_NONE);
}

TEST_F(MBManager, AmountKeys)
{
    double amount = -1.0;
    // Without Schedule 11: 5920 answered with 0, 11001 not answered.
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5920, amount));
    EXPECT_DOUBLE_EQ(amount, 0.0);
    EXPECT_FALSE(m_manager.getProvAmountClaimed(11001, amount));
    int flag = 7;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(612001, flag));
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(m_manager.getProvAmountClaimed(4242, flag));

    addMandatory();
    m_t1.fld_260 = 60000.0;
    m_t1.fld_236 = 60000.0;
    calculate();
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5804, amount));
    EXPECT_DOUBLE_EQ(amount, 15780.0);
    m_credit->fld_bClaimPersonCredit = true;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(609001, flag));
    EXPECT_EQ(flag, 1);
    m_credit->fld_6089 = "5 Elm St";
    CString text;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(6089, text));
    EXPECT_EQ(text, CString("5 Elm St"));

    auto* s11 = add<TaxData_MB_Sch11>(FORM_MB_Sch11);
    EXPECT_TRUE(m_manager.setProvAmountClaimed(11001, 250.0));
    EXPECT_DOUBLE_EQ(s11->fld_1, 250.0);
}

TEST_F(MBManager, TaxAndCreditsReachTheReturn)
{
    addMandatory();
    m_t1.fld_260 = 20000.0;
    m_t1.fld_236 = 20000.0;
    m_manager.SetTaxReturnDefaultValues(&m_t1, nullptr);
    EXPECT_TRUE(m_credit->fld_bClaimPersonCredit.isChecked());
    EXPECT_TRUE(m_credit->fld_bClaimEduCredit.isChecked());
    calculate();
    // MB428-A: 2065 - 1800 = 265, a credit at 10.8 %: 28.62. Tax: 2160 - 1704.24 - 28.62 = 427.14.
    EXPECT_DOUBLE_EQ(m_tax->fld_6147, 265.0);
    EXPECT_NEAR(m_t1.fld_428, 427.14, kCents);
    // MB479: line 17 = 195, line 18 = 200, line 19 = 0.
    EXPECT_DOUBLE_EQ(m_credit->fld_personal_credit, 0.0);
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 0.0);
}

TEST_F(MBManager, InvestmentCreditsReduceTheTaxOneAfterTheOther)
{
    addMandatory();
    m_t1.fld_260 = 60000.0;
    m_t1.fld_236 = 60000.0;
    auto* t1256 = add<TaxData_T1256New>(FORM_T1256New);
    auto* t1256_1 = add<TaxData_T1256_1>(FORM_T1256_1);
    auto* t1256_2 = add<TaxData_T1256_2>(FORM_T1256_2);
    auto* t1241 = add<TaxData_T1241New>(FORM_T1241New);
    t1256->fld_line1 = 2000.0;
    t1256_1->fld_unusedlastyear = 1500.0;
    t1256_2->fld_UnusedAmount = 1000.0;
    t1241->fld_box144 = 10000.0;
    calculate();
    // Tax before the credits 5029.26: T1256 takes 2000 (3029.26 left), T1256-1 1500
    // (1529.26), T1256-2 1000 (529.26), T1241 the rest of its 3000 that fits: 529.26.
    EXPECT_DOUBLE_EQ(m_tax->fld_60830, 2000.0);
    EXPECT_DOUBLE_EQ(m_tax->fld_60850, 1500.0);
    EXPECT_DOUBLE_EQ(m_tax->fld_60860, 1000.0);
    EXPECT_NEAR(m_tax->fld_60920, 529.26, kCents);
    EXPECT_NEAR(m_tax->fld_mb_tax, 0.0, kCents);
    EXPECT_NEAR(m_t1.fld_428, 0.0, kCents);
    // The unused mineral exploration credit goes to next year: 3000 - 529.26.
    EXPECT_NEAR(t1241->fld_unused, 2470.74, kCents);
    EXPECT_TRUE(t1241->ShouldBeImported(0, PROV_MB));
    t1241->ChangeToNewYearData(false);
    EXPECT_NEAR(t1241->fld_carryforward, 2470.74, kCents);
}

TEST_F(MBManager, RemovedFormsLeaveNoStaleAmount)
{
    addMandatory();
    m_t1.fld_260 = 20000.0;
    m_t1.fld_236 = 20000.0;
    calculate();
    ASSERT_DOUBLE_EQ(m_tax->fld_6147, 265.0);
    remove(m_428a);
    calculate();
    // Without MB428-A no family tax benefit: 2160 - 1704.24 = 455.76.
    EXPECT_DOUBLE_EQ(m_tax->fld_6147, 0.0);
    EXPECT_NEAR(m_t1.fld_428, 455.76, kCents);
    remove(m_credit);
    calculate();
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 0.0);
    remove(m_tax);
    calculate();
    EXPECT_DOUBLE_EQ(m_t1.fld_428, 0.0);
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    m_manager.AnyMsgBeforeNetfile(&m_t1, nullptr, messages);
    TaxData_T1KSNew summary;
    m_manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(summary.fld_5804, 0.0);
    EXPECT_FALSE(m_manager.IsNonRefTaxCreditAllUsed());
}

TEST_F(MBManager, SummaryAndT2203)
{
    addMandatory();
    m_t1.fld_260 = 60000.0;
    m_t1.fld_236 = 60000.0;
    calculate();
    TaxData_T1KSNew summary;
    TaxData_T2203 t2203;
    m_manager.UpdateT1KST2203(&summary, &t2203, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(summary.fld_5804, 15780.0);
    EXPECT_DOUBLE_EQ(summary.fld_Tuition_Unused_Prov, 0.0);
    EXPECT_DOUBLE_EQ(t2203.fld_5804_mb, 15780.0);
    EXPECT_NEAR(t2203.fld_mb_tax, 5029.26, kCents);
}

TEST_F(MBManager, InterviewEntries)
{
    m_tax = add<TaxData_MB_Tax>(FORM_MB_Tax);
    auto* wizard = static_cast<CWizData_MB*>(m_manager.NewWizardData());
    ASSERT_EQ(wizard, m_manager.getWizardData());
    wizard->wiz_61794 = 300.0;
    wizard->wiz_60800 = 100.0;
    wizard->wiz_6095 = 4.0;
    m_manager.ReadDataFromWizards();
    EXPECT_DOUBLE_EQ(m_tax->fld_61794, 300.0);
    EXPECT_DOUBLE_EQ(m_tax->fld_60800, 100.0);
    // Back from the form: a negative amount becomes 0 in the copy.
    m_tax->fld_61794 = -50.0;
    m_manager.WriteDataToWizards();
    wizard->Calculate02();
    EXPECT_DOUBLE_EQ(wizard->wiz_61794, 0.0);
    // MB479 is absent: its entry stays as it was.
    EXPECT_DOUBLE_EQ(wizard->wiz_6095, 4.0);
}

TEST_F(MBManager, ReturnChecks)
{
    addMandatory();
    m_t1.fld_313 = 1000.0;
    m_t1.fld_33099 = 500.0;
    TaxData_Sch2 sch2;
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, &sch2, nullptr, nullptr, nullptr, nullptr, nullptr);
    const std::vector<CString> expected{
        CString("You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 of MB "
                "Tax at the same time."),
        CString("Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of "
                "Provincial Tax Form at the same time."),
        CString("Please add both Federal and Provincial (Manitoba) Schedule 2 into tax return.")};
    EXPECT_EQ(std::vector<CString>(messages.begin(), messages.end()), expected);

    // Before filing: the fraction of part-year assistance.
    m_credit->m_bSocialAssistance = true;
    m_credit->fld_61255_option = 2;
    m_credit->fld_61255 = 0.5;
    messages.clear();
    EXPECT_TRUE(m_manager.AnyMsgBeforeNetfile(&m_t1, nullptr, messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(),
              CString("Please confirm that you received social assistance benefit from Manitoba in tax year, and box "
                      "14 of T5007(MB) slip shows an amount of 0.50 as your MB credit fraction."));
}

TEST_F(MBManager, CoupledChecksAskTheSpouse)
{
    addMandatory();
    CMBTaxManager spouse;
    DependantInfoStruct deps;
    spouse.setDepInfo(&deps);
    std::unique_ptr<CTaxData_Form> spouseTax(spouse.NewFormData(FORM_MB_Tax, true));
    std::unique_ptr<CTaxData_Form> spouseCredit(spouse.NewFormData(FORM_MB_Credit, true));
    spouse.getMBCredit()->fld_bClaimPersonCredit = true;
    m_credit->fld_bClaimPersonCredit = true;
    m_tax->fld_ws58330.m_moreChildren[1].expenses = 6000.0;
    spouse.getMBTax()->fld_ws58330.m_moreChildren[1].expenses = 6000.0;
    m_tax->CalculateAdoptionAmount();
    spouse.getMBTax()->setMainTaxProvince(PROV_MB);
    spouse.getMBTax()->CalculateAdoptionAmount();
    std::list<CString> messages;
    m_manager.ValidateWithCoupled(messages, &spouse);
    const std::vector<CString> expected{
        CString("You and your spouse or common-law partner can NOT claim personal tax credit on provincial credit "
                "form 479 at the same time."),
        CString("The total of field 58330 (adoption) for child 3 in both returns is more than $10000.00.")};
    EXPECT_EQ(std::vector<CString>(messages.begin(), messages.end()), expected);
    // Both kept separate residences: both may claim.
    m_credit->fld_6089 = "1 Oak St";
    spouse.getMBCredit()->fld_6089 = "2 Pine St";
    messages.clear();
    m_manager.ValidateWithCoupled(messages, &spouse);
    EXPECT_EQ(messages.size(), 1u);
    spouse.FreeFormData(spouseTax.release(), true);
    spouse.FreeFormData(spouseCredit.release(), true);
}
