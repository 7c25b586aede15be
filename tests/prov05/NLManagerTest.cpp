// The Newfoundland and Labrador manager and its forms: the tax, the low-income reduction passed
// between spouses, the credits and the checks. Amounts are worked by hand in the comments from
// the brackets, amounts and rates of the year.
#include "CTaxData_T1129.h"
#include "CTaxData_T1272.h"
#include "NLTaxManager.h"
#include "ProvinceManagerFixture.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1297.h"
#include "TaxData_T1KSNew.h"
#include <memory>

namespace {
constexpr double kCents = 1e-6;
using NLManager = ProvinceManagerFixture<NLTaxManager>;

// One stage-4 and stage-5 pass of both spouses with the exchanges between, as the driver runs it.
void couplePass(NLTaxManager& ma, TaxData_T1New& ta, NLTaxManager& mb, TaxData_T1New& tb)
{
    for (auto [m, t] : {std::pair{&ma, &ta}, std::pair{&mb, &tb}})
        m->CalcProvTax_BeforeExchData(t, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr,
                                      nullptr);
    ma.ExchangeCoupledInfoForProvTax_MainlyS2(&mb);
    mb.ExchangeCoupledInfoForProvTax_MainlyS2(&ma);
    for (auto [m, t] : {std::pair{&ma, &ta}, std::pair{&mb, &tb}}) {
        t->fld_428 = 0.0;
        m->CalcProvTax_AfterExchData(t, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr, nullptr);
    }
    ma.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&mb);
    mb.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&ma);
}
} // namespace

TEST_F(NLManager, TaxOnTaxableIncomeReachesLine42800)
{
    auto* nl = add<TaxData_NL_Tax>(FORM_NL_Tax);
    income(60000.0);
    calculate();
    // 3844.70 + (60000 - 44192) x 0.145 = 6136.86; less 11067 x 0.087 = 962.829: 5174.031.
    EXPECT_NEAR(nl->fld_8, 6136.86, kCents);
    EXPECT_NEAR(m_t1.fld_428, 5174.031, kCents);
    EXPECT_DOUBLE_EQ(nl->fld_base_amount, 11067.0);
}

TEST_F(NLManager, LowIncomeReductionOfACouple)
{
    auto* nl = add<TaxData_NL_Tax>(FORM_NL_Tax);
    nl->hasSpouse = true;
    nl->fld_bClaimLowIncCredit = true;
    nl->fld_t1_236 = 45460.0;
    nl->CalculateTax();
    // Threshold 40460 with a spouse: (45460 - 40460) x 0.16 = 800; 997 + 557 = 1554; 1554 - 800 = 754.
    EXPECT_DOUBLE_EQ(nl->fld_temp_69, 40460.0);
    EXPECT_NEAR(nl->fld_temp_72, 800.0, kCents);
    EXPECT_DOUBLE_EQ(nl->fld_6189_after, 1554.0);
    EXPECT_NEAR(nl->fld_lowinc_reduction, 754.0, kCents);

    // Without a spouse or an eligible dependant: 997 against the 23928 threshold.
    nl->hasSpouse = false;
    nl->fld_t1_236 = 23928.0;
    nl->CalculateTax();
    EXPECT_DOUBLE_EQ(nl->fld_temp_69, 23928.0);
    EXPECT_DOUBLE_EQ(nl->fld_lowinc_reduction, 997.0);
}

TEST(NLCouple, TheUnusedReductionReachesTheOthersLine86InTheSecondPass)
{
    // Two residents of the province: A (taxable income 5000) claims the reduction, B (30000) does not.
    DependantInfoStruct deps;
    NLTaxManager ma, mb;
    TaxData_T1New ta, tb;
    auto setUp = [&](NLTaxManager& m, TaxData_T1New& t, double own, double spouse) {
        m.setDepInfo(&deps);
        m.setTaxFormInfo(&t, nullptr);
        t.setMainTaxProvince(PROV_NL);
        t.fld_nMaritalStatus = 1;
        t.fld_DOB = QDate(1985, 6, 1);
        t.m_dDaysInTaxYear = t.m_dDaysInCanada = t.m_dReturnDays = t.m_dProrationDays = 365.0;
        t.fld_260 = own;
        t.fld_236 = own;
        t.m_dAdjNetIncome = own;
        t.m_dSpouseAdjNetIncome = spouse;
        CTaxData_Form* form = m.NewFormData(FORM_NL_Tax, true);
        form->setMainTaxProvince(PROV_NL);
        return static_cast<TaxData_NL_Tax*>(form);
    };
    TaxData_NL_Tax* a = setUp(ma, ta, 5000.0, 30000.0);
    TaxData_NL_Tax* b = setUp(mb, tb, 30000.0, 5000.0);
    a->fld_bClaimLowIncCredit = true;

    couplePass(ma, ta, mb, tb);
    // A: family income 35000 is below 40460, so 997 + 557 = 1554, none of it used (435 of tax is
    // below the 962.829 of credits): line 108 = 1554. B's line 86 receives it only now.
    EXPECT_DOUBLE_EQ(a->fld_temp85, 1554.0);
    EXPECT_DOUBLE_EQ(b->fld_6186, 1554.0);
    // B's first pass: 30000 x 0.087 - 962.829 = 1647.171, without line 86 yet.
    EXPECT_NEAR(tb.fld_428, 1647.171, kCents);

    couplePass(ma, ta, mb, tb);
    // Second pass: 1647.171 - 1554 = 93.171.
    EXPECT_NEAR(tb.fld_428, 93.171, kCents);
    EXPECT_DOUBLE_EQ(ta.fld_428, 0.0);
    // A ticked the box: A takes nothing from B.
    EXPECT_DOUBLE_EQ(a->fld_6186, 0.0);
    ma.FreeFormData(a, true);
    mb.FreeFormData(b, true);
}

TEST_F(NLManager, PoliticalCreditByTiers)
{
    auto* nl = add<TaxData_NL_Tax>(FORM_NL_Tax);
    struct Case {
        double contribution, credit;
    };
    // 0.75 x 100; 75 + 0.5 x 450; 300 + 0.3333 x 600 = 499.98; above 1150 the maximum.
    for (const Case& c : {Case{100.0, 75.0}, Case{550.0, 300.0}, Case{1150.0, 499.98}, Case{2000.0, 500.0}}) {
        nl->fld_6175 = c.contribution;
        nl->CalculateBeforeDirectEquityCredit();
        EXPECT_NEAR(nl->fld_polcredit, c.credit, kCents) << c.contribution;
    }
}

TEST_F(NLManager, ActivityCreditAndResearchCreditReachLine47900)
{
    add<TaxData_NL_Tax>(FORM_NL_Tax);
    auto* credit = add<TaxData_NL_Credit>(FORM_NL_Credit);
    auto* t1129 = add<CTaxData_T1129>(FORM_T1129);
    credit->receipts[0].amount = 1500.0;
    credit->receipts[1].amount = 1000.0;
    t1129->expenditures[0].amount = 1000.0;
    income(60000.0);
    calculate();
    // Receipts 2500 held to 2000, x 0.174 = 348; T1129: 1000 x 0.15 = 150.
    EXPECT_DOUBLE_EQ(credit->fld_62000, 2000.0);
    EXPECT_NEAR(credit->fld_PACredit, 348.0, kCents);
    EXPECT_NEAR(m_t1.fld_479, 498.0, kCents);
}

TEST_F(NLManager, DirectEquityCreditClaimsUpToTheTaxLeftAndCarriesTheRestBack)
{
    auto* nl = add<TaxData_NL_Tax>(FORM_NL_Tax);
    auto* t1272 = add<CTaxData_T1272>(FORM_T1272);
    t1272->fld_6177 = 40000.0;
    t1272->fld_unused_credit = 20000.0;
    t1272->fld_6178 = 40000.0;
    t1272->fld_6179 = 20000.0;
    t1272->fld_6180 = 5000.0;
    income(60000.0);
    calculate();
    // 60000 at most 50000; the tax left (line 77) is 5174.031, the whole claim; line 9 = 60000 -
    // 5174.031 = 54825.969: 40000 back to 2024, the rest 14825.969 to 2023, nothing to 2022.
    EXPECT_NEAR(t1272->fld_current_year_claim, 5174.031, kCents);
    EXPECT_NEAR(t1272->fld_6179, 14825.969, kCents);
    EXPECT_DOUBLE_EQ(t1272->fld_6180, 0.0);
    EXPECT_NEAR(t1272->fld_unused_credit_forward, 0.0, kCents);
    EXPECT_DOUBLE_EQ(m_t1.fld_428, 0.0);
    EXPECT_DOUBLE_EQ(nl->fld_fromT1297, 0.0);
}

TEST_F(NLManager, AmountCodesForTheSpouse)
{
    double value = 9.0;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5920, value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_FALSE(m_manager.getProvAmountClaimed(11001, value));
    // Without NL428 its codes are not answered (and nothing faults).
    EXPECT_FALSE(m_manager.getProvAmountClaimed(5804, value));
    EXPECT_FALSE(m_manager.IsNonRefTaxCreditAllUsed());
    auto* nl = add<TaxData_NL_Tax>(FORM_NL_Tax);
    nl->fld_temp85 = 321.0;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(NLTaxManager::kKeyUnusedLowIncomeReduction, value));
    EXPECT_DOUBLE_EQ(value, 321.0);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_NL_Sch2), FORM_Sch2);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_Sch2), FORM_NL_Sch2);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_NL_Tax), FORM_NONE);
}

TEST_F(NLManager, HooksWithoutTheirFormsLeaveTheReturnAlone)
{
    // A person whose NL428 and NL479 were deleted: no tax, no credit, no messages, no fault.
    income(60000.0);
    calculate();
    EXPECT_DOUBLE_EQ(m_t1.fld_428, 0.0);
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 0.0);
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    m_manager.ValidateWithCoupled(messages, nullptr);
    m_manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(nullptr);
    EXPECT_TRUE(messages.empty());
}

TEST_F(NLManager, ChecksWithTheirTexts)
{
    auto* nl = add<TaxData_NL_Tax>(FORM_NL_Tax);
    auto* credit = add<TaxData_NL_Credit>(FORM_NL_Credit);
    auto* s2 = add<TaxData_NL_Sch2>(FORM_NL_Sch2);
    income(60000.0);
    calculate();
    m_t1.fld_313 = 1000.0;  // adoption claimed federally only
    m_t1.fld_316 = 7467.0;  // disability claimed federally only
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const std::list<CString> expected = {
        CString("You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 of NL Tax "
                "at the same time."),
        CString("Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial "
                "Tax Form at the same time."),
        CString("Please add both Federal and Provincial (Newfoundland and Labrador) Schedule 2 into tax return.")};
    EXPECT_EQ(messages, expected);

    // The couple: adoption of child 3 over 14935 in both returns, a designated tuition above the
    // spouse's transfer, activity expenses over 2000.
    NLTaxManager spouse;
    std::unique_ptr<TaxData_NL_Tax> spouseNl(static_cast<TaxData_NL_Tax*>(spouse.NewFormData(FORM_NL_Tax, true)));
    std::unique_ptr<TaxData_NL_Credit> spouseCredit(
        static_cast<TaxData_NL_Credit*>(spouse.NewFormData(FORM_NL_Credit, true)));
    nl->fld_ws58330.m_moreChildren[1].expenses = 10000.0;
    spouseNl->fld_ws58330.m_moreChildren[1].expenses = 10000.0;
    nl->fld_ws58330.CalcResult(TaxData_NL_Tax::kAdoptionMaximum);
    spouseNl->fld_ws58330.CalcResult(TaxData_NL_Tax::kAdoptionMaximum);
    s2->fld_4 = 3000.01;
    credit->fld_62000 = 1500.0;
    spouseCredit->fld_62000 = 600.0;
    messages.clear();
    m_manager.ValidateWithCoupled(messages, &spouse);
    const std::list<CString> coupled = {
        CString("The total of field 58330 (adoption) for child 3 in both returns is more than $14935.00."),
        CString("To claim an amount in field 59090 of provincial Schedule 2, there has to be an even larger amount in "
                "field 59200 of spouse provincial Schedule 11."),
        CString("The total amount of Physical Activity Expenses (field 62000) from the couple exceeds maximum "
                "$2,000.")};
    EXPECT_EQ(messages, coupled);
    spouse.FreeFormData(spouseNl.release(), true);
    spouse.FreeFormData(spouseCredit.release(), true);
}

TEST_F(NLManager, TaxFormChecksVolunteerAmountsAndFilesItsRecords)
{
    auto* nl = add<TaxData_NL_Tax>(FORM_NL_Tax);
    m_t1.fld_ws_b31220 = true;
    m_t1.fld_ws_b31240 = true;
    income(60000.0);
    calculate();
    std::list<CString> messages;
    EXPECT_EQ(nl->Validate(0, messages), 1);
    EXPECT_EQ(messages.front(), CString("Field 58315 and 58316 cannot be claimed at the same time."));
}

TEST_F(NLManager, ResortPropertyCreditClaimsAgainstTheTaxLeftAfterThisYearsDirectEquityClaim)
{
    auto* nl = add<TaxData_NL_Tax>(FORM_NL_Tax);
    auto* t1272 = add<CTaxData_T1272>(FORM_T1272);
    auto* t1297 = add<TaxData_T1297>(FORM_T1297);
    t1272->fld_6177 = 3000.0;
    t1297->fld_61740 = 5000.0;
    income(60000.0);
    calculate();
    // In the very first calculation T1297 already sees 5174.031 - 3000 = 2174.031 left, not the
    // line 79 of a calculation before; the two credits take the whole tax.
    EXPECT_NEAR(t1297->fld_line57_NLtax, 2174.031, kCents);
    EXPECT_NEAR(nl->fld_fromT1297, 2174.031, kCents);
    EXPECT_DOUBLE_EQ(m_t1.fld_428, 0.0);
}
