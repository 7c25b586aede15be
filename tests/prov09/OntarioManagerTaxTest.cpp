// The Ontario tax hooks: ON428 and its side forms fed from the return form, and the Ontario tax
// on line 42800. Amounts are worked by hand in the comments.
#include "COntarioTaxManager.h"
#include "DependantInfoStruct.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxData_WS_D1.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
constexpr double kCents = 1e-6;
// The basic personal amount's credit: 12747 x 5.05 %.
constexpr double kBasicCredit = 643.7235;

class OntarioManagerTax : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_manager.setDepInfo(&m_deps);
        m_manager.setTaxFormInfo(&m_t1, nullptr);
        // A single full-year Ontario resident aged 40, as the driver leaves the return form.
        m_t1.setMainTaxProvince(PROV_ON);
        m_t1.fld_nMaritalStatus = 5;
        m_t1.fld_DOB = QDate(1985, 6, 1);
        m_t1.m_dDaysInTaxYear = 365.0;
        m_t1.m_dDaysInCanada = 365.0;
        m_t1.m_dReturnDays = 365.0;
        m_t1.m_dProrationDays = 365.0;
    }
    void TearDown() override
    {
        for (auto& form : m_forms)
            m_manager.FreeFormData(form.release(), true);
    }

    template <class Form>
    Form* add(ENUMTYPE_FORM id)
    {
        CTaxData_Form* form = m_manager.NewFormData(id, true);
        form->setMainTaxProvince(PROV_ON);
        m_forms.emplace_back(form);
        return qobject_cast<Form*>(form);
    }
    void remove(CTaxData_Form* form)
    {
        for (auto& owned : m_forms)
            if (owned.get() == form)
                owned.release();
        EXPECT_TRUE(m_manager.FreeFormData(form, true));
    }

    void setIncome(double netAndTaxable)
    {
        m_t1.fld_236 = netAndTaxable;
        m_t1.fld_260 = netAndTaxable;
        m_t1.m_dAdjNetIncome = netAndTaxable;
    }

    // Stages 4 and 5 as the driver runs them, line 42800 zeroed before the managers add.
    void calculate(TaxData_T2203* t2203 = nullptr, TaxData_T1206New* t1206 = nullptr, TaxData_T691New* t691 = nullptr,
                   const std::list<TaxData_T2209_2036*>& t2209s = {}, TaxData_Sch5* sch5 = nullptr,
                   TaxData_Sch2* sch2 = nullptr, TaxData_WS_D1* wsD1 = nullptr)
    {
        m_manager.ExchangeDataBeforeCalc(false, 0, &m_t1);
        m_manager.CalcProvTax_BeforeExchData(&m_t1, sch2, nullptr, wsD1, sch5, nullptr, nullptr, t1206, t2209s,
                                             t691, nullptr);
        m_t1.fld_428 = 0.0;
        m_manager.CalcProvTax_AfterExchData(&m_t1, t2203, sch2, nullptr, nullptr, t1206, t2209s, t691, nullptr,
                                            nullptr);
    }

    DependantInfoStruct m_deps;
    TaxData_T1New m_t1;
    COntarioTaxManager m_manager;
    std::vector<std::unique_ptr<CTaxData_Form>> m_forms;
};
} // namespace

// With a dividend worksheet the other-than-eligible part is the worksheet's, whatever line
// 12010 holds: a T5's box 11 of 115 against 690 of taxable dividends leaves 575 eligible.
TEST_F(OntarioManagerTax, TheDividendWorksheetGivesTheOtherThanEligiblePart)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    setIncome(45000.0);
    m_t1.fld_12000 = 690.0;
    m_t1.fld_12010 = 230.0;
    TaxData_WS_D1 ws;
    ws.fld_Box11T5 = 115.0;
    ws.Calculate01();
    calculate(nullptr, nullptr, nullptr, {}, nullptr, nullptr, &ws);
    EXPECT_DOUBLE_EQ(ws.getF12010(), 115.0);
    EXPECT_DOUBLE_EQ(on->fld_ws_6152.fld_TaxableDividends, 690.0);
    EXPECT_DOUBLE_EQ(on->fld_ws_6152.fld_EligibleDividends, 575.0);
}

TEST_F(OntarioManagerTax, SixtyThousandWithTheBasicPersonalAmountOnly)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    setIncome(60000.0);
    calculate();
    // Bracket 2: 2670.74 + (60000 - 52886) x 9.15 % = 3321.671.
    EXPECT_DOUBLE_EQ(on->fld_base_inc, 52886.0);
    EXPECT_DOUBLE_EQ(on->fld_tax_rate, 0.0915);
    EXPECT_DOUBLE_EQ(on->fld_base_tax, 2670.74);
    EXPECT_NEAR(on->fld_tax_inc_tax, 3321.671, kCents);
    // Less the basic personal amount's credit: 2677.9475; no surtax (below 5710), no reduction
    // (588 is less than the tax); no T2203 means all of it is Ontario's.
    EXPECT_DOUBLE_EQ(on->fld_t2203_on_percent, 100.0);
    EXPECT_NEAR(on->fld_6150, kBasicCredit, kCents);
    EXPECT_NEAR(on->fld_after_6154, 2677.9475, kCents);
    EXPECT_NEAR(on->fld_SurTax_Total, 0.0, kCents);
    EXPECT_NEAR(on->fld_reduction_claimed, 0.0, kCents);
    // Health premium 600 (48600 to 72000): 3277.9475 on line 42800.
    EXPECT_NEAR(on->fld_ohp, 600.0, kCents);
    EXPECT_NEAR(on->fld_ontax, 3277.9475, kCents);
    EXPECT_NEAR(m_t1.fld_428, 3277.9475, kCents);
    EXPECT_TRUE(m_manager.IsNonRefTaxCreditAllUsed());

    // A second pass gives the same line, not twice the tax.
    calculate();
    EXPECT_NEAR(m_t1.fld_428, 3277.9475, kCents);
}

TEST_F(OntarioManagerTax, TheReturnFormsInputsReachOn428)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    setIncome(45000.0);
    m_t1.fld_308 = 3000.0;
    m_t1.fld_308_rc269 = 40.0;
    m_t1.fld_310 = 500.0;
    m_t1.fld_312 = 900.0;
    m_t1.fld_317 = 60.0;
    m_t1.fld_314 = 2000.0;  // above the Ontario maximum of 1762
    m_t1.fld_319 = 150.0;
    m_t1.fld_40427 = 1000.0;
    m_t1.fld_12000 = 690.0;
    m_t1.fld_12010 = 230.0;  // other than eligible: 690 - 230 = 460 eligible
    m_t1.m_dSpouseAdjNetIncome = 7000.0;
    m_t1.fld_ws_31600.fld_ws316_claim = true;
    m_deps.AllocData(1);
    m_deps.getDep(0)->fld_FirstName = "Ann";
    m_t1.fld_318_dep2.fld_DepIndex = 1;
    calculate();

    EXPECT_DOUBLE_EQ(on->fld_t1_260, 45000.0);
    EXPECT_DOUBLE_EQ(on->fld_5824, 3000.0);
    EXPECT_DOUBLE_EQ(on->fld_5824_rc269, 40.0);
    EXPECT_DOUBLE_EQ(on->fld_5828, 500.0);
    EXPECT_DOUBLE_EQ(on->fld_5832, 900.0);
    EXPECT_DOUBLE_EQ(on->fld_5829, 60.0);
    EXPECT_DOUBLE_EQ(on->fld_5836, 1762.0);
    EXPECT_DOUBLE_EQ(on->fld_5852, 150.0);
    EXPECT_DOUBLE_EQ(on->fld_427FromS1, 1000.0);
    EXPECT_DOUBLE_EQ(on->fld_ws_6152.fld_TaxableDividends, 690.0);
    EXPECT_DOUBLE_EQ(on->fld_ws_6152.fld_EligibleDividends, 460.0);
    EXPECT_DOUBLE_EQ(on->fld_F23600, 45000.0);
    EXPECT_DOUBLE_EQ(on->fld_Spouse236FromT1, 7000.0);
    EXPECT_DOUBLE_EQ(on->m_dNetIncomeForCredit, 45000.0);
    EXPECT_EQ(on->fld_5848_dep2.fld_DepIndex.value, 1);
    EXPECT_FALSE(on->m_bAge65OrOver);
    EXPECT_FALSE(on->m_bUnder18);
    // The claim box is copied only when one of the two forms was edited.
    EXPECT_FALSE(on->fld_5844.fld_bClaim.isChecked());
    m_manager.ExchangeDataBeforeCalc(false, FORM_T1New, &m_t1);
    EXPECT_TRUE(on->fld_5844.fld_bClaim.isChecked());
    on->fld_5844.fld_bClaim = false;
    m_manager.ExchangeDataBeforeCalc(true, FORM_ON_Tax, &m_t1);
    EXPECT_TRUE(m_t1.fld_ws_31600.fld_ws316_claim.isChecked());
    m_manager.ExchangeDataBeforeCalc(false, FORM_ON_Tax, &m_t1);
    EXPECT_FALSE(m_t1.fld_ws_31600.fld_ws316_claim.isChecked());
}

TEST_F(OntarioManagerTax, DayCountsAndDependantCountsComeFromTheReturn)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    setIncome(30000.0);
    m_t1.m_dDaysInCanada = 200.0;
    m_t1.m_dReturnDays = 300.0;
    m_t1.m_dProrationDays = 200.0;
    m_deps.AllocData(3);
    m_deps.getDep(0)->fld_FirstName = "Ann";
    m_deps.getDep(0)->fld_DOB = QDate(2015, 3, 1);  // a child of 10
    m_deps.getDep(0)->fld_Relationship = DependantInfoStruct::kRelationshipChild;
    m_deps.getDep(1)->fld_FirstName = "Ben";
    m_deps.getDep(1)->fld_DOB = QDate(2007, 3, 1);  // a child of 18
    m_deps.getDep(1)->fld_Relationship = DependantInfoStruct::kRelationshipChild;
    m_deps.getDep(2)->fld_FirstName = "Cy";
    m_deps.getDep(2)->fld_DOB = QDate(1950, 3, 1);
    m_deps.getDep(2)->fld_Relationship = 3;
    m_deps.getDep(2)->fld_InfirmCode = 1;  // an adult with an impairment
    calculate();
    EXPECT_DOUBLE_EQ(on->m_dDaysInYear, 365.0);
    EXPECT_DOUBLE_EQ(on->m_dDaysInCanada, 200.0);
    EXPECT_DOUBLE_EQ(on->m_dDaysNotBankrupt, 300.0);
    EXPECT_DOUBLE_EQ(on->m_dDaysForCredits, 200.0);
    EXPECT_EQ(on->m_nDepChildren, 2);
    EXPECT_EQ(on->m_nInfirmDependants, 1);
    // The basic personal amount follows the days for credits: 12747 x 200 / 365.
    EXPECT_NEAR(on->fld_5804, 12747.0 * 200.0 / 365.0, kCents);
}

TEST_F(OntarioManagerTax, AnImmigrantOfTheFirstOfJanuaryIsAFullYearResident)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    setIncome(30000.0);
    struct Case {
        QDate entry;
        QDate departure;
        bool fullYear;
    } cases[] = {{QDate(2025, 1, 1), QDate(), true},
                 {QDate(2025, 1, 2), QDate(), false},
                 {QDate(), QDate(2025, 12, 31), true},
                 {QDate(), QDate(2025, 12, 30), false},
                 {QDate(2024, 5, 1), QDate(), true}};
    for (const Case& c : cases) {
        m_t1.fld_DOEntry = c.entry;
        m_t1.fld_DODepart = c.departure;
        calculate();
        EXPECT_EQ(on->m_bFullYearResident, c.fullYear) << c.entry.toString().toStdString() << " "
                                                       << c.departure.toString().toStdString();
    }
}

TEST_F(OntarioManagerTax, ScheduleElevenMeasuresIncomeByTheTaxAboveTheFirstBracket)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    auto* s11 = add<TaxData_ON_Sch11>(FORM_ON_Sch11);
    s11->fld_1 = 5000.0;

    // At 52886.005 the taxable income stays (the excess is below 0.009).
    setIncome(52886.005);
    calculate();
    EXPECT_DOUBLE_EQ(s11->fld_7, 52886.005);

    // At 60000: 3321.671 / 5.05 % = 65775.66337; line 8 the basic personal amount 12747;
    // line 9 53028.66 leaves room for the whole 5000 unused.
    setIncome(60000.0);
    calculate();
    EXPECT_NEAR(s11->fld_7, 3321.671 / 0.0505, kCents);
    EXPECT_NEAR(s11->fld_8, 12747.0, kCents);
    EXPECT_DOUBLE_EQ(s11->fld_10, 5000.0);
    EXPECT_DOUBLE_EQ(on->fld_5856, 5000.0);
    // The tuition credit 5000 x 5.05 % = 252.5 comes off: 3277.9475 - 252.5.
    EXPECT_NEAR(m_t1.fld_428, 3025.4475, kCents);

    remove(s11);
    calculate();
    EXPECT_DOUBLE_EQ(on->fld_5856, 0.0);
    EXPECT_NEAR(m_t1.fld_428, 3277.9475, kCents);
}

TEST_F(OntarioManagerTax, OntarioScheduleTwoTakesTheSpousesAmounts)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    auto* s2 = add<TaxData_ON_Sch2>(FORM_ON_Sch2);
    TaxData_Sch2 federal;
    setIncome(60000.0);
    m_t1.fld_nMaritalStatus = 0;
    m_t1.fld_DOBSpouse = QDate(1955, 2, 1);  // 70
    m_t1.m_dSpouseAdjNetIncome = 20000.0;
    m_t1.fld_ws_spouseinc.fld_SpouseIncomeLine260 = 20000.0;
    federal.fld_355 = 1500.0;
    calculate(nullptr, nullptr, nullptr, {}, nullptr, &federal);

    EXPECT_TRUE(s2->m_bCanClaim);
    EXPECT_TRUE(s2->m_bSpouse65OrOver);
    EXPECT_DOUBLE_EQ(s2->m_dSpouseNetIncome, 20000.0);
    // The spouse's age amount 6223 in full (income below 46330); pension 1500; line 6 the
    // spouse's taxable income of 20000 (within the first bracket); nothing of the spouse's own
    // credits was exchanged: line 59120 20000, line 5 7723, result 0.
    EXPECT_DOUBLE_EQ(s2->m_dSpouseAgeAmount, 6223.0);
    EXPECT_DOUBLE_EQ(s2->fld_2, 1500.0);
    EXPECT_DOUBLE_EQ(s2->fld_6, 20000.0);
    EXPECT_DOUBLE_EQ(s2->fld_SpF26000, 20000.0);
    EXPECT_DOUBLE_EQ(s2->fld_result, 0.0);
    EXPECT_DOUBLE_EQ(on->fld_5864, 0.0);

    // The spouse's own credit amounts of 16000 leave 4000 of adjusted taxable income: 7723 - 4000
    // = 3723 transferred, prorated over the full year.
    s2->fld_SpF58040 = 16000.0;
    calculate(nullptr, nullptr, nullptr, {}, nullptr, &federal);
    EXPECT_DOUBLE_EQ(s2->fld_59120, 4000.0);
    EXPECT_DOUBLE_EQ(on->fld_5864, 3723.0);
}

TEST_F(OntarioManagerTax, TheForeignTaxCreditNeedsAnOntarioReturn)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    setIncome(60000.0);
    TaxData_T2209_2036 foreign;
    foreign.fld_t2036_1 = 300.0;
    foreign.fld_t2036_4a = 10000.0;
    foreign.fld_t2036_4b = 60000.0;

    // Basic Ontario tax 2677.9475 x 10000 / 60000 = 446.32 allows the whole 300:
    // 2677.9475 - 300 + 600 = 2977.9475.
    calculate(nullptr, nullptr, nullptr, {&foreign});
    EXPECT_NEAR(foreign.fld_t2036_4c, 2677.9475, kCents);
    EXPECT_DOUBLE_EQ(on->fld_CreditFromT2036, 300.0);
    EXPECT_NEAR(m_t1.fld_428, 2977.9475, kCents);

    // The return of a non-resident takes no Ontario credit for foreign tax.
    m_t1.setMainTaxProvince(PROV_NR14);
    calculate(nullptr, nullptr, nullptr, {&foreign});
    EXPECT_DOUBLE_EQ(on->fld_CreditFromT2036, 0.0);
}

TEST_F(OntarioManagerTax, TheT2203ShareAndTheMinimumTaxReachOn428)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    auto* lift = add<TaxData_ON428_A>(FORM_ON428_A);
    setIncome(60000.0);
    TaxData_T2203 t2203;
    t2203.fld_AlocIncPercent_ON = 40.0;
    TaxData_T691New t691;
    t691.fld_95 = -50.0;
    calculate(&t2203, nullptr, &t691);
    EXPECT_DOUBLE_EQ(on->fld_t2203_on_percent, 40.0);
    EXPECT_DOUBLE_EQ(on->fld_Line95FromT691, 0.0);  // not below 0
    EXPECT_TRUE(lift->m_bClaimAllowed);

    // Minimum tax 1000: the Ontario carryover factor adds 246.3 and LIFT is not allowed.
    t691.fld_95 = 1000.0;
    calculate(nullptr, nullptr, &t691);
    EXPECT_DOUBLE_EQ(on->fld_Line95FromT691, 1000.0);
    EXPECT_NEAR(on->fld_TaxFromT691, 246.3, kCents);
    EXPECT_FALSE(lift->m_bClaimAllowed);
    EXPECT_DOUBLE_EQ(on->fld_62140, 0.0);
}

TEST_F(OntarioManagerTax, LiftCreditUsesLine11700AsTheSpousePathDoes)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    auto* lift = add<TaxData_ON428_A>(FORM_ON428_A);
    lift->fld_beInPrison = 1;
    setIncome(40000.0);
    m_t1.fld_101 = 40000.0;
    calculate();
    // 5.05 % of 40000 = 2020, capped at 875; less 5 % of (40000 - 32500) = 375: 500.
    EXPECT_TRUE(lift->m_bNoSpouse);
    EXPECT_NEAR(lift->fld_MaxCredit, 875.0, kCents);
    EXPECT_NEAR(on->fld_62140, 500.0, kCents);
    // Ontario: 40000 x 5.05 % = 2020 - 643.7235 = 1376.2765 - 500 = 876.2765; premium 450
    // (38500 to 48000): 1326.2765.
    EXPECT_NEAR(m_t1.fld_428, 1326.2765, kCents);

    // Lines 11700 of 500 and 12500 of 200: line 11700 takes 500 (line 12500 keeps its entry of
    // 0), so the adjusted net income is 39500 and the reduction 5 % of 7000 = 350: 525.
    m_t1.fld_UUCB = 500.0;
    m_t1.fld_125 = 200.0;
    calculate();
    EXPECT_DOUBLE_EQ(lift->fld_Line11700, 500.0);
    EXPECT_DOUBLE_EQ(lift->fld_Line12500, 0.0);
    EXPECT_NEAR(on->fld_62140, 525.0, kCents);

    // Without ON428-A there is no LIFT credit.
    remove(lift);
    calculate();
    EXPECT_DOUBLE_EQ(on->fld_62140, 0.0);
    EXPECT_NEAR(m_t1.fld_428, 1826.2765, kCents);
}

TEST_F(OntarioManagerTax, LiftOfAMarriedPersonTakesTheSpouseLinesOfTheReturn)
{
    add<TaxData_ON_Tax>(FORM_ON_Tax);
    auto* lift = add<TaxData_ON428_A>(FORM_ON428_A);
    setIncome(40000.0);
    m_t1.fld_nMaritalStatus = 1;
    m_t1.m_dSpouseAdjNetIncome = 30000.0;
    m_t1.fld_SpouseUCCBRepayment = 10.0;
    m_t1.fld_spouse_RDSP_repayment = 20.0;
    m_t1.fld_SpouseUUCB = 30.0;
    m_t1.fld_spouse_RDSP_income = 40.0;
    calculate();
    EXPECT_FALSE(lift->m_bNoSpouse);
    EXPECT_DOUBLE_EQ(lift->fld_SpouseLine23600, 30000.0);
    EXPECT_DOUBLE_EQ(lift->fld_SpouseLine21300, 10.0);
    EXPECT_DOUBLE_EQ(lift->fld_SpouseLine23200, 20.0);
    EXPECT_DOUBLE_EQ(lift->fld_SpouseLine11700, 30.0);
    EXPECT_DOUBLE_EQ(lift->fld_SpouseLine12500, 40.0);

    // A deceased person is treated as alone; the spouse lines stay as they were.
    m_t1.fld_DOD = QDate(2025, 8, 1);
    calculate();
    EXPECT_TRUE(lift->m_bNoSpouse);
}

TEST_F(OntarioManagerTax, SplitIncomeTaxGoesThroughTheT1206)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    setIncome(60000.0);
    TaxData_T1206New t1206;
    t1206.setMainTaxProvince(PROV_ON);
    t1206.fld_6836 = 1000.0;
    t1206.fld_prov_splittax_b4_credit = 200.0;
    calculate(nullptr, &t1206);
    EXPECT_DOUBLE_EQ(on->fld_61510, 200.0);
    EXPECT_DOUBLE_EQ(on->m_dT1206Line68360, 1000.0);
    // The T1206 gets ON428's figures and its provincial line 52 becomes ON428's tax before the
    // premium: the larger of the split-income tax after credits and ON428's own tax.
    EXPECT_DOUBLE_EQ(t1206.fld_linefrom_provtax, on->fld_after_FoodCredit);
    EXPECT_DOUBLE_EQ(t1206.fld_prov_splitax, on->fld_after_FoodCredit);
    // 2677.9475 + 200 of split-income tax; the premium on 60000 + 1000 is still 600.
    EXPECT_NEAR(on->fld_after_FoodCredit, 2877.9475, kCents);
    EXPECT_NEAR(m_t1.fld_428, 3477.9475, kCents);
}

TEST_F(OntarioManagerTax, RemovingOn428LeavesNoOntarioTaxAndNothingStale)
{
    auto* on = add<TaxData_ON_Tax>(FORM_ON_Tax);
    add<TaxData_ON428_A>(FORM_ON428_A);
    add<TaxData_ON_Sch2>(FORM_ON_Sch2);
    add<TaxData_ON_Sch11>(FORM_ON_Sch11);
    setIncome(60000.0);
    TaxData_T2203 t2203;
    t2203.fld_AlocIncPercent_ON = 100.0;
    TaxData_T1KSNew summary;
    calculate(&t2203);
    m_manager.UpdateT1KST2203(&summary, &t2203, nullptr, nullptr);
    ASSERT_GT(m_t1.fld_428, 0.0);
    ASSERT_NEAR(summary.fld_5804, 12747.0, kCents);
    ASSERT_NEAR(t2203.fld_5804_on, 12747.0, kCents);

    remove(on);
    EXPECT_EQ(m_manager.getOnTax(), nullptr);
    calculate(&t2203);
    m_manager.UpdateT1KST2203(&summary, &t2203, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(m_t1.fld_428, 0.0);
    EXPECT_FALSE(m_manager.IsNonRefTaxCreditAllUsed());
    EXPECT_DOUBLE_EQ(summary.fld_5804, 0.0);
    EXPECT_DOUBLE_EQ(summary.fld_6150, 0.0);
    EXPECT_DOUBLE_EQ(t2203.fld_5804_on, 0.0);
    EXPECT_DOUBLE_EQ(t2203.fld_on_tax, 0.0);
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    m_manager.ExchangeDataBeforeCalc(false, FORM_ON_Tax, &m_t1);
}
