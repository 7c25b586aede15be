// The Nova Scotia manager and its forms: the tax, the low-income reduction, the age credit, the
// T225 and T224 hand-over, the credits and the checks. Amounts are worked by hand in the comments
// from the brackets, amounts and rates of the year.
#include "NSTaxManager.h"
#include "PageTestSupport.h"
#include "ProvinceManagerFixture.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1285New.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include <memory>

namespace {
constexpr double kCents = 1e-6;

class NSManager : public ProvinceManagerFixture<NSTaxManager> {
protected:
    // The low-income reduction measures the net income for credits too.
    void income(double amount)
    {
        ProvinceManagerFixture<NSTaxManager>::income(amount);
        m_t1.m_dAdjNetIncome = amount;
    }

    // A calculation as the driver runs it when the person has T225: the form between the hooks.
    void calculateWith(TaxData_T225& t225)
    {
        calculate();
        m_manager.beforeCalcFormData(TaxData_T225::kFormId, &t225);
        t225.Calculate01();
        m_manager.afterCalcFormData(TaxData_T225::kFormId, &t225);
    }
};
} // namespace

TEST_F(NSManager, TaxOnTaxableIncome)
{
    auto* ns = add<TaxData_NS_Tax>(FORM_NS_Tax);
    income(40000.0);
    calculate();
    // Bracket from 30507 at 14.95 %: 2681.57 + 9493 x 0.1495 = 4100.7735.
    EXPECT_DOUBLE_EQ(ns->fld_basic_inc, 30507.0);
    EXPECT_DOUBLE_EQ(ns->fld_rate, 0.1495);
    EXPECT_DOUBLE_EQ(ns->fld_margin_inc, 9493.0);
    EXPECT_NEAR(ns->fld_tax_inc_tax, 4100.7735, kCents);
    EXPECT_DOUBLE_EQ(ns->fld_base_amount, 11744.0);
}

TEST_F(NSManager, LowIncomeReductionOfASinglePerson)
{
    auto* ns = add<TaxData_NS_Tax>(FORM_NS_Tax);
    income(20000.0);
    calculate();
    // A single adult: the calculation ticks the box; 300 less (20000 - 15000) x 0.05 = 250: 50.
    EXPECT_TRUE(ns->fld_bClaimLowIncCredit.isChecked());
    EXPECT_DOUBLE_EQ(ns->fld_after_6199, 300.0);
    EXPECT_NEAR(ns->fld_63, 250.0, kCents);
    EXPECT_NEAR(ns->fld_lowincome_tax_reduction, 50.0, kCents);

    // One child (number kept with the overwrite box): 300 + 165 - 250 = 215.
    ns->fld_6099_overwrite = true;
    ns->fld_6099 = 1.0;
    calculate();
    EXPECT_NEAR(ns->fld_lowincome_tax_reduction, 215.0, kCents);

    // Bankrupt in the year: the box is cleared and there is no reduction.
    m_t1.fld_bBankrupt = true;
    m_t1.fld_BankruptDate = QDate(2025, 6, 30);
    calculate();
    EXPECT_FALSE(ns->fld_bClaimLowIncCredit.isChecked());
    EXPECT_DOUBLE_EQ(ns->fld_lowincome_tax_reduction, 0.0);
}

TEST_F(NSManager, AgeCreditBelow24000OfTaxableIncome)
{
    auto* ns = add<TaxData_NS_Tax>(FORM_NS_Tax);
    m_t1.fld_DOB = QDate(1955, 3, 1);  // 70 at the end of 2025
    income(23999.0);
    calculate();
    EXPECT_DOUBLE_EQ(ns->fld_AgeCredit, 1000.0);
    income(24000.0);
    calculate();
    EXPECT_DOUBLE_EQ(ns->fld_AgeCredit, 0.0);
}

TEST_F(NSManager, T225CreditLimitedByTheTaxLeftLowersTheTax)
{
    auto* ns = add<TaxData_NS_Tax>(FORM_NS_Tax);
    TaxData_T225 t225;
    t225.fld_62250 = 1000.0;
    income(40000.0);
    calculateWith(t225);
    // Line 93: 4100.7735 - 11744 x 0.0879 (1032.2976) = 3068.4759; the claim of 1000 lowers the
    // tax only from the next pass on: 3068.4759 - 1000 = 2068.4759.
    EXPECT_NEAR(t225.fld_line2, 3068.4759, kCents);
    EXPECT_NEAR(m_t1.fld_428, 3068.4759, kCents);
    calculateWith(t225);
    EXPECT_NEAR(m_t1.fld_428, 2068.4759, kCents);

    // A credit of 5000 is held to the 3068.4759 of tax left: no Nova Scotia tax remains.
    t225.fld_62250 = 5000.0;
    calculateWith(t225);
    calculateWith(t225);
    EXPECT_NEAR(t225.fld_Claim, 3068.4759, kCents);
    EXPECT_NEAR(ns->fld_T225Credit, 3068.4759, kCents);
    EXPECT_DOUBLE_EQ(m_t1.fld_428, 0.0);
}

TEST_F(NSManager, T224TakesTheTaxLeftAfterT225AndOtherFormsAreLeftAlone)
{
    auto* ns = add<TaxData_NS_Tax>(FORM_NS_Tax);
    income(40000.0);
    calculate();
    TaxData_T224 t224;
    m_manager.beforeCalcFormData(TaxData_T224::kFormId, &t224);
    EXPECT_NEAR(t224.fld_line2, ns->fld_b4_T224, kCents);

    // Form 3 (the federal Schedule 2) is not one of them: nothing changes.
    TaxData_Sch2 sch2;
    sch2.fld_355 = 123.0;
    const double before = ns->fld_b4_T225;
    EXPECT_FALSE(m_manager.beforeCalcFormData(FORM_Sch2, &sch2));
    EXPECT_FALSE(m_manager.afterCalcFormData(FORM_Sch2, &sch2));
    EXPECT_DOUBLE_EQ(sch2.fld_355, 123.0);
    EXPECT_DOUBLE_EQ(ns->fld_b4_T225, before);
    EXPECT_DOUBLE_EQ(ns->fld_T225Credit, 0.0);
}

TEST_F(NSManager, CreditsReachLine47900)
{
    add<TaxData_NS_Tax>(FORM_NS_Tax);
    auto* credit = add<TaxData_NS_Credit>(FORM_NS_Credit);
    m_t1.fld_ws_b31240 = true;
    credit->children[0].expenses = 800.0;
    credit->children[0].assistance = 100.0;
    income(60000.0);
    calculate();
    // 500 for the volunteer; child: 700 held to 500, x 0.0879 = 43.95.
    EXPECT_DOUBLE_EQ(credit->fld_62400, 500.0);
    EXPECT_NEAR(m_t1.fld_479, 543.95, kCents);
}

TEST_F(NSManager, EquityCreditClaimedUpToTheTaxLeft)
{
    auto* ns = add<TaxData_NS_Tax>(FORM_NS_Tax);
    auto* t1285 = add<TaxData_T1285New>(FORM_T1285New);
    t1285->fld_6220 = 20000.0;
    income(40000.0);
    calculate();
    // At most 17500 and at most the tax left on line 91 (3068.4759).
    EXPECT_NEAR(t1285->fld_cur_claim, 3068.4759, kCents);
    EXPECT_NEAR(t1285->fld_total_unused_credit, 20000.0 - 3068.4759, kCents);
    EXPECT_DOUBLE_EQ(ns->fld_NS_tax, 0.0);
}

TEST_F(NSManager, ChecksWithTheirTexts)
{
    auto* ns = add<TaxData_NS_Tax>(FORM_NS_Tax);
    income(40000.0);
    m_t1.fld_33099 = 500.0;
    calculate();
    m_t1.fld_316 = 7341.0;  // disability claimed federally only
    ns->fld_medexpense = 0.0;  // medical expenses federally only
    ns->fld_6098 = 500.0;      // food donations without Schedule 9 or farming
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const std::list<CString> expected = {
        CString("Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial "
                "Tax Form at the same time."),
        CString("Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of "
                "Provincial Tax Form at the same time."),
        CString("Field 62150 cannot be greater than field 34000 of Schedule 9."),
        CString("Field 6098 in NS tax form requires you or your spouse have a farming activity in the return.")};
    EXPECT_EQ(messages, expected);

    // Both spouses claim the reduction.
    NSTaxManager spouse;
    std::unique_ptr<TaxData_NS_Tax> spouseNs(static_cast<TaxData_NS_Tax*>(spouse.NewFormData(FORM_NS_Tax, true)));
    spouseNs->fld_bClaimLowIncCredit = true;
    ns->fld_bClaimLowIncCredit = true;
    messages.clear();
    m_manager.ValidateWithCoupled(messages, &spouse);
    EXPECT_EQ(messages, (std::list<CString>{CString("You and your spouse or common-law partner can NOT claim low "
                                                    "income tax reduction on provincial tax form 428 at the same "
                                                    "time.")}));
    spouse.FreeFormData(spouseNs.release(), true);

    // Young children months that do not match the chart.
    ns->fld_YoungChild_Months = 12.0;
    ns->fld_month_1 = 10.0;
    ns->CalculateTax();
    messages.clear();
    EXPECT_EQ(ns->Validate(0, messages), 1);
    EXPECT_EQ(messages.back(),
              CString("Make sure the details for young children amount match the claim in field 58229."));
}

TEST(NSPages, EachFormHandsOutItsPagesBoundToItsFields)
{
    struct Case {
        std::unique_ptr<CTaxData_Form> form;
        std::vector<const char*> classes;
        std::vector<const char*> shown;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<TaxData_NS_Tax>(),
                     {"TaxForm_NS_Tax_tab1", "TaxForm_NS_Tax_tab2", "TaxForm_NS_Tax_tab3", "TaxForm_NS_Tax_tab4"},
                     {"fld_SpouseBaseAmt", "fld_6150", "fld_after_6099", "fld_NS_tax"}});
    cases.push_back({std::make_unique<TaxData_NS_Credit>(), {"TaxForm_NS_Credit_tab1"}, {"fld_TotalCredit"}});
    cases.push_back({std::make_unique<TaxData_NS_Sch2>(), {"TaxForm_NS_Sch2_tab1"}, {"fld_result"}});
    cases.push_back({std::make_unique<TaxData_NS_Sch11>(), {"TaxForm_NS_Sch11_tab1"}, {"fld_21"}});
    cases.push_back({std::make_unique<TaxData_T1285New>(), {"TaxForm_T1285New_tab1"}, {"fld_carryforward_credit"}});
    for (Case& c : cases) {
        CTaxData_Form& form = *c.form;
        SCOPED_TRACE(form.metaObject()->className());
        const pagetest::FieldForName byName = pagetest::fieldsOf(form);
        auto* ns = qobject_cast<TaxData_NS_Tax*>(&form);
        const pagetest::FieldForName fieldFor = [&](const QString& name) -> CField* {
            if (ns && name == QLatin1String("fld_SpouseBaseAmt"))
                return &ns->spouseBaseAmount;
            if (ns && name == QLatin1String("fld_5844_fld_ws5844_claim"))
                return &ns->fld_5844.fld_bClaim;
            return byName(name);
        };
        pagetest::expectPagesBound(form, c.classes, c.shown, fieldFor);
    }
}

TEST_F(NSManager, DividendCreditSplitsEligibleFromOtherDividends)
{
    auto* ns = add<TaxData_NS_Tax>(FORM_NS_Tax);
    income(40000.0);
    struct Case {
        double all;   // line 12000: every taxable dividend
        double other; // line 12010: the part that is not eligible
        double credit;
    };
    // Eligible dividends at 8.85 %, the others at 1.5 %:
    // 1,380 eligible: 1,380 x 0.0885 = 122.13; 1,150 other only: 1,150 x 0.015 = 17.25;
    // both: 122.13 + 17.25 = 139.38.
    for (const Case& c : {Case{1380.0, 0.0, 122.13}, Case{1150.0, 1150.0, 17.25}, Case{2530.0, 1150.0, 139.38}}) {
        m_t1.fld_12000 = c.all;
        m_t1.fld_12010 = c.other;
        calculate();
        EXPECT_NEAR(ns->fld_6152, c.credit, kCents) << c.all << " " << c.other;
    }
}
