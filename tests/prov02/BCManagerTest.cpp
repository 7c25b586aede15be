// The British Columbia manager: forms, keys, the calculation hooks, the interview amounts and
// the checks. Amounts are worked by hand in the comments.
#include "BCTestSupport.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "CWizData_BC.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
constexpr double kCents = 1e-6;

class BCManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_manager.setDepInfo(&m_deps);
        m_manager.setTaxFormInfo(&m_t1, nullptr);
        // A single full-year British Columbia resident aged 40, as the driver leaves the form.
        m_t1.setMainTaxProvince(PROV_BC);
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
    }

    template <class Form>
    Form* add(ENUMTYPE_FORM id)
    {
        CTaxData_Form* form = m_manager.NewFormData(id, true);
        form->setMainTaxProvince(PROV_BC);
        m_forms.push_back(form);
        return qobject_cast<Form*>(form);
    }
    void remove(CTaxData_Form* form)
    {
        m_forms.erase(std::find(m_forms.begin(), m_forms.end(), form));
        EXPECT_TRUE(m_manager.FreeFormData(form, true));
    }

    // One calculation of the person, in the driver's order.
    void calculate(TaxData_Sch11* sch11 = nullptr, TaxData_T1206New* t1206 = nullptr, TaxData_Sch2* sch2 = nullptr)
    {
        m_t1.fld_428 = 0.0;
        m_t1.fld_479 = 0.0;
        m_manager.CalcLoggingCredit(&m_t1);
        m_manager.CalcProvTax_BeforeExchData(&m_t1, sch2, nullptr, nullptr, nullptr, nullptr, sch11, t1206, {},
                                             nullptr, nullptr);
        m_manager.CalcProvTax_AfterExchData(&m_t1, nullptr, sch2, nullptr, nullptr, t1206, {}, nullptr, nullptr,
                                            nullptr);
        m_manager.CalcProvCredit(&m_t1, nullptr, nullptr, {});
    }

    void income(double amount)
    {
        m_t1.fld_260 = amount;
        m_t1.fld_236 = amount;
    }

    DependantInfoStruct m_deps;
    TaxData_T1New m_t1;
    CBCTaxManager m_manager;
    std::vector<CTaxData_Form*> m_forms;
};
} // namespace

TEST_F(BCManager, BracketsAndProvince)
{
    EXPECT_EQ(m_manager.getProvince(), PROV_BC);
    std::list<double> thresholds;
    m_manager.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{49279.0, 98560.0, 113158.0, 137407.0, 186306.0, 259829.0}));
}

TEST_F(BCManager, FormsAreMadeKeptAndFreed)
{
    const std::vector<std::pair<int, const char*>> forms = {
        {41, "TaxData_BC_Tax"},      {42, "TaxData_BC_Credit"},   {43, "TaxData_BC_Sch2"},
        {44, "TaxData_BC_Sch11"},    {50, "CTaxData_T1231"},      {56, "CTaxData_BCFIN_542"},
        {121, "CTaxData_BC_T1014"},  {122, "CTaxData_BC_T1014_1"}, {143, "TaxData_BC_Sch12"},
        {146, "TaxData_T1014_2"},    {208, "TaxData_T1356"}};
    for (const auto& f : forms) {
        CTaxData_Form* form = m_manager.NewFormData(ENUMTYPE_FORM(f.first), true);
        ASSERT_TRUE(form) << f.first;
        EXPECT_STREQ(form->metaObject()->className(), f.second);
        EXPECT_TRUE(m_manager.FreeFormData(form, true)) << f.first;
    }
    EXPECT_EQ(m_manager.NewFormData(FORM_ON_Tax, true), nullptr);

    // The return form is not the manager's.
    EXPECT_FALSE(m_manager.FreeFormData(&m_t1, true));
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    EXPECT_EQ(m_manager.getBCTax(), bc);
    remove(bc);
    EXPECT_EQ(m_manager.getBCTax(), nullptr);

    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_Sch11), FORM_BC_Sch11);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_Sch2), FORM_BC_Sch2);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_BC_Sch2), FORM_Sch2);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_BC_Tax), FORM_NONE);
}

TEST_F(BCManager, AmountKeys)
{
    double v = 5.0;
    // Without Schedule 11: 5920 is answered with 0, 11001 is not; other provinces' keys never.
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5920, v));
    EXPECT_DOUBLE_EQ(v, 0.0);
    v = 5.0;
    EXPECT_FALSE(m_manager.getProvAmountClaimed(11001, v));
    EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_FALSE(m_manager.getProvAmountClaimed(5838, v));
    EXPECT_FALSE(m_manager.setProvAmountClaimed(11001, 10.0));
    int n = 7;
    EXPECT_FALSE(m_manager.getProvAmountClaimed(5804, n));
    EXPECT_EQ(n, 0);

    auto* s11 = add<TaxData_BC_Sch11>(FORM_BC_Sch11);
    EXPECT_TRUE(m_manager.setProvAmountClaimed(11001, 1234.0));
    EXPECT_DOUBLE_EQ(s11->fld_1, 1234.0);
    EXPECT_TRUE(m_manager.getProvAmountClaimed(11001, v));
    EXPECT_DOUBLE_EQ(v, 1234.0);

    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    income(60000.0);
    m_t1.fld_314 = 1500.0;
    calculate();
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5804, v));
    EXPECT_DOUBLE_EQ(v, 12932.0);
    // Pension income of 1500 gives the 1000 maximum.
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5836, v));
    EXPECT_DOUBLE_EQ(v, 1000.0);
    bc->fld_ws58330.fld_adopt_result = 3000.0;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(583301, v));
    EXPECT_DOUBLE_EQ(v, 3000.0);
    m_t1.fld_314 = 600.0;
    calculate();
    EXPECT_DOUBLE_EQ(bc->fld_pension_inc, 600.0);
}

TEST_F(BCManager, TaxAndCreditsReachTheReturn)
{
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    auto* credit = add<TaxData_BC_Credit>(FORM_BC_Credit);
    income(60000.0);
    calculate();
    // 2493.52 + 10721 x 0.077 - 12932 x 0.0506 = 2664.6778.
    EXPECT_DOUBLE_EQ(bc->fld_basic_inc, 49279.0);
    EXPECT_NEAR(m_t1.fld_428, 2664.6778, kCents);
    // Renter's credit needs months: nothing on line 47900.
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 0.0);
    credit->fld_RentMonth_1 = 12.0;
    credit->fld_RentAmt_1 = 18000.0;
    calculate();
    // Adjusted family net income 60000 is below 64764: the full 400.
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 400.0);
    // A second calculation gives the same lines.
    calculate();
    EXPECT_NEAR(m_t1.fld_428, 2664.6778, kCents);
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 400.0);
}

TEST_F(BCManager, WithoutBC428OrBC479TheHooksLeaveTheLinesAlone)
{
    // BC(S11) and T1231 alone: no crash, no British Columbia tax or credit.
    add<TaxData_BC_Sch11>(FORM_BC_Sch11);
    add<CTaxData_T1231>(FORM_T1231);
    income(60000.0);
    calculate();
    EXPECT_DOUBLE_EQ(m_t1.fld_428, 0.0);
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 0.0);
    TaxData_T1KSNew summary;
    m_manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(summary.fld_5804, 0.0);
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(m_manager.IsNonRefTaxCreditAllUsed());
}

TEST_F(BCManager, LoggingCreditIsAThirdOfTheSmallerAmount)
{
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    m_t1.fld_ws_logging.fld_loggingincome = 30000.0;
    m_t1.fld_ws_logging.fld_loggingtax = 4000.0;
    m_manager.CalcLoggingCredit(&m_t1);
    // min(4000, 3000) / 3 = 1000.
    EXPECT_DOUBLE_EQ(bc->fld_logging_credit, 1000.0);
    m_t1.fld_ws_logging.fld_loggingtax = 2400.0;
    m_manager.CalcLoggingCredit(&m_t1);
    EXPECT_DOUBLE_EQ(bc->fld_logging_credit, 800.0);
}

TEST_F(BCManager, Schedule11MeasuresIncomeByTheTaxAboveTheFirstBracket)
{
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    auto* s11 = add<TaxData_BC_Sch11>(FORM_BC_Sch11);
    TaxData_Sch11 federal;
    income(60000.0);
    calculate(&federal);
    // 3319.037 / 0.0506 = 65593.6166...
    EXPECT_NEAR(s11->fld_7, 3319.037 / 0.0506, kCents);
    EXPECT_NEAR(s11->fld_Line8ProvTax, 3319.037, kCents);
    EXPECT_DOUBLE_EQ(bc->fld_tuition, s11->fld_AmtClaimed);
    income(45000.0);
    calculate(&federal);
    EXPECT_DOUBLE_EQ(s11->fld_7, 45000.0);
    EXPECT_DOUBLE_EQ(s11->fld_Line8ProvTax, 0.0);
    // 12932 of basic personal amount on line 5.
    EXPECT_DOUBLE_EQ(s11->fld_8, 12932.0);
}

TEST_F(BCManager, SplitIncomeTaxReplacesLine91)
{
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    TaxData_T1206New t1206;
    income(60000.0);
    calculate(nullptr, &t1206);
    // T1206 gets BC428's line 91: 2664.6778.
    EXPECT_NEAR(t1206.fld_linefrom_provtax, 2664.6778, kCents);
    // What reaches line 42800 is T1206's result.
    EXPECT_DOUBLE_EQ(bc->fld_bc_tax, t1206.fld_prov_splitax);
    EXPECT_DOUBLE_EQ(m_t1.fld_428, t1206.fld_prov_splitax);
}

TEST_F(BCManager, FeedingFormsAbsentGiveNothingOnBC479)
{
    auto* credit = add<TaxData_BC_Credit>(FORM_BC_Credit);
    add<TaxData_BC_Tax>(FORM_BC_Tax);
    credit->fld_6048 = 5.0;
    credit->fld_60545 = 5.0;
    credit->fld_60546 = 5.0;
    credit->fld_6055 = 5.0;
    credit->fld_6056 = 5.0;
    credit->fld_60570 = 5.0;
    income(30000.0);
    calculate();
    for (double v : {credit->fld_6048.value, credit->fld_60545.value, credit->fld_60546.value, credit->fld_6055.value,
                     credit->fld_6056.value, credit->fld_60570.value})
        EXPECT_DOUBLE_EQ(v, 0.0);
}

TEST_F(BCManager, DisabilityClaimMarkFollowsTheEditedForm)
{
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    bc->fld_5844.fld_bClaim = true;
    m_manager.ExchangeDataBeforeCalc(true, FORM_BC_Tax, &m_t1);
    EXPECT_FALSE(m_t1.fld_ws_31600.fld_ws316_claim.isChecked());
    m_manager.ExchangeDataBeforeCalc(false, FORM_BC_Tax, &m_t1);
    EXPECT_TRUE(m_t1.fld_ws_31600.fld_ws316_claim.isChecked());
    m_t1.fld_ws_31600.fld_ws316_claim = false;
    m_manager.ExchangeDataBeforeCalc(false, FORM_T1New, &m_t1);
    EXPECT_FALSE(bc->fld_5844.fld_bClaim.isChecked());
}

TEST_F(BCManager, InterviewAmountsFollowTheForms)
{
    // Without the interview data nothing moves.
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    bc->fld_6040 = 250.0;
    m_manager.ReadDataFromWizards();
    m_manager.WriteDataToWizards();
    EXPECT_DOUBLE_EQ(bc->fld_6040, 250.0);

    auto* wiz = qobject_cast<CWizData_BC*>(m_manager.NewWizardData());
    ASSERT_TRUE(wiz);
    EXPECT_EQ(wiz->typeId(), int(TAXWIZARD_Province));
    EXPECT_TRUE(wiz->fields().empty());
    // A negative line 60400 is copied, then cleared in the copy; read back it clears the form.
    bc->fld_6040 = -20.0;
    m_manager.WriteDataToWizards();
    wiz->Calculate02();
    EXPECT_DOUBLE_EQ(wiz->wiz_6040, 0.0);
    m_manager.ReadDataFromWizards();
    EXPECT_DOUBLE_EQ(bc->fld_6040, 0.0);
    // Without BC479 its three amounts stay in the copy.
    wiz->wiz_60490 = 300.0;
    m_manager.ReadDataFromWizards();
    m_manager.WriteDataToWizards();
    EXPECT_DOUBLE_EQ(wiz->wiz_60490, 300.0);
    auto* credit = add<TaxData_BC_Credit>(FORM_BC_Credit);
    m_manager.ReadDataFromWizards();
    EXPECT_DOUBLE_EQ(credit->fld_60490, 300.0);
    EXPECT_TRUE(m_manager.FreeWizardData());
    EXPECT_EQ(m_manager.getWizardData(), nullptr);
}

TEST_F(BCManager, ChecksAgainstTheFederalForms)
{
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    TaxData_Sch2 federalS2;
    m_t1.fld_316 = 9000.0;
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, &federalS2, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(std::vector<CString>(messages.begin(), messages.end()),
              (std::vector<CString>{
                  CString("Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of "
                          "Provincial Tax Form at the same time."),
                  CString("Please add both Federal and Provincial (British Columbia) Schedule 2 into tax return.")}));
    // Both claimed: no disability message.
    bc->fld_disability = 9699.0;
    messages.clear();
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(messages.empty());
    // T1014-1 without self-employment income.
    add<CTaxData_BC_T1014_1>(FORM_BC_T1014_1);
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(std::vector<CString>(messages.begin(), messages.end()),
              (std::vector<CString>{CString("Form T1014-1 requires a self-employment income.")}));
}

TEST_F(BCManager, ChecksWithTheSpouse)
{
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    CBCTaxManager spouseManager;
    TaxData_BC_Tax* spouseBC = qobject_cast<TaxData_BC_Tax*>(spouseManager.NewFormData(FORM_BC_Tax, true));
    std::unique_ptr<CTaxData_Form> owned(spouseBC);
    bc->fld_ws58330.fld_adopt_result = 10000.0;
    spouseBC->fld_ws58330.fld_adopt_result = 9580.0;
    std::list<CString> messages;
    m_manager.ValidateWithCoupled(messages, &spouseManager);
    EXPECT_TRUE(messages.empty());
    spouseBC->fld_ws58330.fld_adopt_result = 9590.0;
    m_manager.ValidateWithCoupled(messages, &spouseManager);
    EXPECT_EQ(std::vector<CString>(messages.begin(), messages.end()),
              (std::vector<CString>{CString(
                  "The total of field 58330 (adoption) for child 1 in both returns is more than $19580.00.")}));
    // Schedule 2's tuition line needs as much transferred on the spouse's Schedule 11.
    messages.clear();
    auto* s2 = add<TaxData_BC_Sch2>(FORM_BC_Sch2);
    s2->fld_4 = 1000.0;
    spouseBC->fld_ws58330.fld_adopt_result = 0.0;
    m_manager.ValidateWithCoupled(messages, &spouseManager);
    ASSERT_EQ(messages.size(), 1u);
    std::unique_ptr<CTaxData_Form> spouseS11(spouseManager.NewFormData(FORM_BC_Sch11, true));
    qobject_cast<TaxData_BC_Sch11*>(spouseS11.get())->fld_59200 = 1000.0;
    messages.clear();
    m_manager.ValidateWithCoupled(messages, &spouseManager);
    EXPECT_TRUE(messages.empty());
    spouseManager.FreeFormData(owned.release(), true);
    spouseManager.FreeFormData(spouseS11.release(), true);
}

TEST_F(BCManager, MessagesBeforeFiling)
{
    TaxData_Sch11 federal;
    std::list<CString> messages;
    EXPECT_TRUE(m_manager.AnyMsgBeforeNetfile(&m_t1, &federal, messages));
    EXPECT_TRUE(messages.empty());
    auto* s11 = add<TaxData_BC_Sch11>(FORM_BC_Sch11);
    federal.fld_transferamt = 500.0;
    EXPECT_TRUE(m_manager.AnyMsgBeforeNetfile(&m_t1, &federal, messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(),
              CString("You claimed a transfer amount in field 32700 in federal Schedule 11, however you "
                      "didn't claim the relating field 59200 in provincial Schedule 11."));
    s11->fld_59200 = 500.0;
    messages.clear();
    m_manager.AnyMsgBeforeNetfile(&m_t1, &federal, messages);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BCManager, SummaryAndMultipleJurisdictionColumn)
{
    add<TaxData_BC_Tax>(FORM_BC_Tax);
    add<TaxData_BC_Credit>(FORM_BC_Credit);
    income(60000.0);
    calculate();
    TaxData_T1KSNew summary;
    TaxData_T2203 t2203;
    m_manager.UpdateT1KST2203(&summary, &t2203, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(summary.fld_5804, 12932.0);
    EXPECT_NEAR(summary.fld_6150, 654.3592, kCents);
    EXPECT_EQ(summary.fld_6326.value, -1);
    EXPECT_DOUBLE_EQ(t2203.fld_5804_bc, 12932.0);
    EXPECT_NEAR(t2203.fld_bc_tax, 2664.6778, kCents);
}

TEST_F(BCManager, EveryCheckOfTheFederalComparison)
{
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    auto* s2 = add<TaxData_BC_Sch2>(FORM_BC_Sch2);
    add<TaxData_T1014_2>(FORM_T1014_2);
    TaxData_Sch2 federalS2;
    TaxData_Sch9 sch9;
    TaxData_Sch11 federalS11;
    m_t1.fld_33099 = 500.0;          // medical on the return only
    federalS2.fld_355 = 1000.0;      // pension transferred federally only
    s2->fld_3 = 2000.0;              // disability transferred on BC(S2) only
    bc->fld_5898a = 300.0;           // farm gifts above Schedule 9's 200, and no farming
    sch9.fld_34000 = 200.0;
    std::list<CString> messages;
    // Federal Schedule 11 without BC(S11).
    m_manager.Validate(messages, &m_t1, &federalS2, nullptr, &sch9, &federalS11, nullptr, nullptr);
    EXPECT_EQ(
        std::vector<CString>(messages.begin(), messages.end()),
        (std::vector<CString>{
            CString("Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of "
                    "Provincial Tax Form at the same time."),
            CString("Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at "
                    "the same time."),
            CString("Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed at "
                    "the same time."),
            CString("Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the "
                    "same time."),
            CString("The amount of qualifying gifts for field 58980 in BC tax form cannot be greater than field "
                    "34000 of Schedule 9."),
            CString("Field 5898 in BC tax form requires you or your spouse have a farming activity in the "
                    "return."),
            CString("Form T1014-2 requires a self-employment income.")}));
    // A farming statement answers the farming check.
    m_t1.m_nFarmCount = 1;
    sch9.fld_34000 = 300.0;
    messages.clear();
    m_manager.Validate(messages, &m_t1, &federalS2, nullptr, &sch9, &federalS11, nullptr, nullptr);
    for (const CString& m : messages)
        EXPECT_EQ(m.toStdStringUTF8().find("5898"), std::string::npos) << m.toStdStringUTF8();
}
