// The New Brunswick manager and its forms: the tax, the low-income reduction and its unused part
// passed to the spouse, the credits and the checks. Amounts are worked by hand in the comments
// from the brackets, amounts and rates of the year.
#include "NBTaxManager.h"
#include "PageTestSupport.h"
#include "ProvinceManagerFixture.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_T1258New.h"
#include <memory>

namespace {
constexpr double kCents = 1e-6;
using NBManager = ProvinceManagerFixture<NBTaxManager>;
} // namespace

TEST_F(NBManager, TaxOnTaxableIncome)
{
    auto* nb = add<TaxData_NB_Tax>(FORM_NB_Tax);
    income(60000.0);
    calculate();
    // 4822.76 + (60000 - 51306) x 0.14 = 6039.92; less 13396 x 0.094 = 1259.224: 4780.696.
    EXPECT_NEAR(nb->fld_tax_inc_tax, 6039.92, kCents);
    EXPECT_NEAR(m_t1.fld_428, 4780.696, kCents);
}

TEST_F(NBManager, LowIncomeReductionOfAFamilyIsCappedAt1604)
{
    auto* nb = add<TaxData_NB_Tax>(FORM_NB_Tax);
    m_t1.fld_nMaritalStatus = 1;
    m_t1.fld_30400 = 1000.0;  // an eligible dependant claimed as well
    nb->fld_bClaimLowIncCredit = true;
    struct Case {
        double own, spouse, reduction;
    };
    // 802 + 802 + 802 held to 1604; family income 21920 takes nothing off, 80000 takes
    // (80000 - 21920) x 0.03 = 1742.40, more than 1604.
    for (const Case& c : {Case{11920.0, 10000.0, 1604.0}, Case{50000.0, 30000.0, 0.0}}) {
        income(c.own);
        m_t1.m_dAdjNetIncome = c.own;
        m_t1.m_dSpouseAdjNetIncome = c.spouse;
        calculate();
        EXPECT_DOUBLE_EQ(nb->fld_6157 + nb->fld_6158 + nb->fld_6159, 2406.0);
        EXPECT_DOUBLE_EQ(nb->fld_after_6159, 1604.0);
        EXPECT_NEAR(nb->fld_lowinc_reduction, c.reduction, kCents) << c.own + c.spouse;
    }
}

TEST_F(NBManager, UnusedReductionGoesToTheSpousesLine68)
{
    auto* nb = add<TaxData_NB_Tax>(FORM_NB_Tax);
    NBTaxManager spouse;
    std::unique_ptr<TaxData_NB_Tax> spouseNb(static_cast<TaxData_NB_Tax*>(spouse.NewFormData(FORM_NB_Tax, true)));
    spouseNb->fld_unused_lowinccredit = 600.0;
    m_t1.fld_nMaritalStatus = 1;
    m_manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&spouse);
    EXPECT_DOUBLE_EQ(nb->fld_6156, 600.0);
    income(60000.0);
    calculate();
    // 4780.696 less the spouse's 600 on line 68.
    EXPECT_NEAR(m_t1.fld_428, 4180.696, kCents);
    // Claiming the reduction oneself takes nothing from the spouse.
    nb->fld_bClaimLowIncCredit = true;
    m_manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&spouse);
    EXPECT_DOUBLE_EQ(nb->fld_6156, 0.0);
    spouse.FreeFormData(spouseNb.release(), true);
}

TEST_F(NBManager, PoliticalCreditByTiers)
{
    auto* nb = add<TaxData_NB_Tax>(FORM_NB_Tax);
    struct Case {
        double contribution, credit;
    };
    // 150 at 200; 325 at 550; 325 + 0.3333 x 524 = 499.6492 at 1074; the maximum 500 at 1075.
    for (const Case& c : {Case{200.0, 150.0}, Case{550.0, 325.0}, Case{1074.0, 499.6492}, Case{1075.0, 500.0}}) {
        nb->fld_6155 = c.contribution;
        nb->CalculateBeforeT1258Credit();
        EXPECT_NEAR(nb->fld_polcredit, c.credit, kCents) << c.contribution;
    }
}

TEST_F(NBManager, ADayCountOfZeroProratesToZeroInsteadOfDividing)
{
    auto* nb = add<TaxData_NB_Tax>(FORM_NB_Tax);
    nb->daysInTaxYear = 0.0;
    nb->CalculateBeforeS11();
    EXPECT_DOUBLE_EQ(nb->fld_base_amount, 0.0);
}

TEST_F(NBManager, HomeRenovationAndSmallBusinessCredits)
{
    add<TaxData_NB_Tax>(FORM_NB_Tax);
    auto* s12 = add<TaxData_NB_Sch12>(FORM_NB_Sch12);
    auto* t1258 = add<TaxData_T1258New>(FORM_T1258New);
    s12->receipts[0].amount = 8000.0;
    s12->fld_AmtGovAssistant = 1000.0;
    s12->fld_4 = 2000.0;
    t1258->fld_6169 = 10000.0;
    t1258->fld_2 = 2000.0;
    income(60000.0);
    calculate();
    // 8000 - 1000 = 7000, less 2000 claimed by others: 5000 x 10 % = 500 on line 47900.
    EXPECT_DOUBLE_EQ(s12->fld_RenoExpense, 5000.0);
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 500.0);
    // 12000 of credit against 4780.696 of tax left: all of it claimed, 7219.304 unused.
    EXPECT_NEAR(t1258->fld_6, 4780.696, kCents);
    EXPECT_NEAR(t1258->fld_9, 7219.304, kCents);
    EXPECT_DOUBLE_EQ(m_t1.fld_428, 0.0);
}

TEST_F(NBManager, ChecksWithTheirTexts)
{
    auto* nb = add<TaxData_NB_Tax>(FORM_NB_Tax);
    auto* s11 = add<TaxData_NB_Sch11>(FORM_NB_Sch11);
    income(60000.0);
    calculate();
    m_t1.fld_316 = 10010.0;
    s11->fld_59200 = 500.0;
    TaxData_Sch11 federal;
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, &federal, nullptr, nullptr);
    const std::list<CString> expected = {
        CString("Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial "
                "Tax Form at the same time."),
        CString("To transfer a tuition/education amount to a supporting individual, it must be claimed in field 327 "
                "of Federal Schedule 11 and field 5920 of Provincial Schedule 11 at the same time.")};
    EXPECT_EQ(messages, expected);
    messages.clear();
    EXPECT_TRUE(m_manager.AnyMsgBeforeNetfile(&m_t1, &federal, messages));
    EXPECT_EQ(messages, (std::list<CString>{CString("You claimed a transfer amount in field 59200 in provincial "
                                                    "Schedule 11, however you didn't claim the relating field 32700 "
                                                    "in federal Schedule 11.")}));

    // Both volunteer boxes: the volunteer message comes first.
    nb->fld_ws_b58315 = true;
    nb->fld_ws_b58316 = true;
    nb->CalculateBeforeS11();
    messages.clear();
    EXPECT_EQ(nb->Validate(0, messages), 1);
    EXPECT_EQ(messages.front(), CString("Field 58315 cannot be claimed at the same time as field 58316."));

    // A coupled return without the spouse's manager has nothing to compare.
    messages.clear();
    m_manager.ValidateWithCoupled(messages, nullptr);
    EXPECT_TRUE(messages.empty());
}

TEST(NBPages, EachFormHandsOutItsPagesBoundToItsFields)
{
    struct Case {
        std::unique_ptr<CTaxData_Form> form;
        std::vector<const char*> classes;
        std::vector<const char*> shown;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<TaxData_NB_Tax>(),
                     {"TaxForm_NB_Tax_tab1", "TaxForm_NB_Tax_tab2", "TaxForm_NB_Tax_tab3", "TaxForm_NB_Tax_tab4"},
                     {"fld_base_amount", "fld_6150", "fld_after_AMT", "fld_nbtax"}});
    cases.push_back({std::make_unique<TaxData_NB_Sch2>(), {"TaxForm_NB_Sch2_tab1"}, {"fld_result"}});
    cases.push_back({std::make_unique<TaxData_NB_Sch11>(), {"TaxForm_NB_Sch11_tab1"}, {"fld_CarryOver"}});
    cases.push_back({std::make_unique<TaxData_NB_Sch12>(), {"TaxForm_NB_Sch12_tab1"}, {"fld_FinalCredit"}});
    cases.push_back({std::make_unique<TaxData_T1258New>(), {"TaxForm_T1258New_tab1"}, {"fld_unused_invcredit"}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.form->metaObject()->className());
        // Three widgets show what the form keeps under no field name of its own: the disability
        // worksheet's claim flag and the low-income reduction's base amount and rate.
        const pagetest::FieldForName byName = pagetest::fieldsOf(*c.form);
        auto* nb = qobject_cast<TaxData_NB_Tax*>(c.form.get());
        const pagetest::FieldForName fieldFor = [&](const QString& name) -> CField* {
            if (nb && name == QLatin1String("fld_5844_fld_ws5844_claim"))
                return &nb->fld_5844.fld_bClaim;
            if (nb && name == QLatin1String("fld_lowinc_baseamt"))
                return &nb->lowIncomeBaseAmount;
            if (nb && name == QLatin1String("fld_lowinc_rate"))
                return &nb->lowIncomeRate;
            return byName(name);
        };
        pagetest::expectPagesBound(*c.form, c.classes, c.shown, fieldFor);
    }
}

TEST_F(NBManager, DividendCreditSplitsEligibleFromOtherDividends)
{
    auto* nb = add<TaxData_NB_Tax>(FORM_NB_Tax);
    income(40000.0);
    struct Case {
        double all;   // line 12000: every taxable dividend
        double other; // line 12010: the part that is not eligible
        double credit;
    };
    // Eligible dividends at 14 %, the others at 2.75 %:
    // 1,380 eligible: 1,380 x 0.14 = 193.20; 1,150 other only: 1,150 x 0.0275 = 31.625;
    // both: 193.20 + 31.625 = 224.825.
    for (const Case& c : {Case{1380.0, 0.0, 193.2}, Case{1150.0, 1150.0, 31.625}, Case{2530.0, 1150.0, 224.825}}) {
        m_t1.fld_12000 = c.all;
        m_t1.fld_12010 = c.other;
        calculate();
        EXPECT_NEAR(nb->fld_6152, c.credit, kCents) << c.all << " " << c.other;
    }
}
