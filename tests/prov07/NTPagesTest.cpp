// The Northwest Territories form pages: every form hands out its pages in order, laid out as the
// forms with every field widget bound to its field (the spouse amount base and the disability
// claim box to the form's unstored line and worksheet flag, copies shown only); the NT428 lines
// open their worksheets, and what a user types or ticks goes through the territory's calculation
// and comes back on the refreshed pages.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "NTTaxManager.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvincePagesFixture.h"
#include "StyledCheckBox.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxData_RC383.h"
#include "TaxForm_NT_Tax_tab2.h"
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

using Kind = PageBindings::Kind;

std::map<QString, CField*> exceptionsOf(CTaxData_Form& form)
{
    std::map<QString, CField*> out;
    if (auto* nt = dynamic_cast<TaxData_NT_Tax*>(&form)) {
        out[QStringLiteral("fld_spouse_baseamt")] = &nt->m_spouseBaseAmount;
        out[QStringLiteral("fld_5844_fld_ws5844_claim")] = &nt->fld_5844.fld_bClaim;
    }
    return out;
}

void expectPages(CTaxData_Form& form, const std::vector<pagetest::DesignedPage>& pages)
{
    pagetest::expectDesignedPages(form, pages, exceptionsOf(form));
}

std::set<std::string> typeable(BaseTaxPage& page)
{
    std::set<std::string> out;
    for (DoubleLineEdit* edit : page.findChildren<DoubleLineEdit*>())
        if (edit->isEnabledTo(&page) && !edit->isReadOnly())
            out.insert(edit->objectName().toStdString());
    return out;
}

} // namespace

TEST(NTPages, TheNT428PagesAreLaidOutAndBoundAsTheForm)
{
    TaxData_NT_Tax form;
    // Page 1: 27 amounts, 11 typed, the 13 calculated and the three carried copies shown only.
    // Page 2: 31 widgets, 15 amounts typed, 13 calculated and the copies of lines 44 and 50
    // shown, the claim box. Page 3: 18 amounts, six typed, eleven calculated and the copy of
    // line 58 shown.
    expectPages(form,
                {{"TaxForm_NT_Tax_tab1",
                  {{Kind::Amount, 11}, {Kind::ShownAmount, 16}},
                  {"fld_spouse_amount_1", "fld_dep_amount_1", "fld_after_58305_1"}},
                 {"TaxForm_NT_Tax_tab2",
                  {{Kind::Amount, 15}, {Kind::ShownAmount, 15}, {Kind::Check, 1}},
                  {"fld_58769_1", "fld_5896_1"}},
                 {"TaxForm_NT_Tax_tab3", {{Kind::Amount, 6}, {Kind::ShownAmount, 12}}, {"fld_after_6154_1"}}});
}

TEST(NTPages, TheSchedulePagesAndNT479AreLaidOutAndBoundAsTheForms)
{
    // Schedule 2: lines 1 to 4 and 6 to 9 typed, five calculated amounts and two copies shown,
    // the overwrite box. Schedule 11: five typed, 19 calculated and two copies. NT479: seven
    // typed, seventeen shown, the supplement box.
    TaxData_NT_Sch2 sch2;
    expectPages(sch2, {{"TaxForm_NT_Sch2_tab1",
                        {{Kind::Amount, 8}, {Kind::ShownAmount, 7}, {Kind::Check, 1}},
                        {"fld_b4F59120_1", "fld_59120_1"}}});
    TaxData_NT_Sch11 sch11;
    expectPages(sch11, {{"TaxForm_NT_Sch11_tab1", {{Kind::Amount, 5}, {Kind::ShownAmount, 21}}, {"fld_5_1", "fld_10_1"}}});
    TaxData_NT_Credit credit;
    expectPages(credit, {{"TaxForm_NT_Credit_tab1",
                          {{Kind::Amount, 7}, {Kind::ShownAmount, 17}, {Kind::Check, 1}},
                          {"fld_6247_after_1", "fld_temp_12_1", "fld_62490_1"}}});
}

TEST(NTPages, OnlyTheLinesTheFormsAskForTakeInput)
{
    struct Case {
        CTaxData_Form* form;
        size_t page;
        std::set<std::string> typed;
    };
    TaxData_NT_Tax tax;
    TaxData_NT_Sch11 sch11;
    TaxData_NT_Credit credit;
    const Case cases[] = {
        {&tax, 2, {"fld_61510", "fld_6152", "fld_427FromS1", "fld_fromT691", "fld_foreign_taxcredit", "fld_6255"}},
        {&sch11, 0, {"fld_1", "fld_2", "fld_ColB_Edu_Month", "fld_ColC_Edu_Month", "fld_20"}},
        {&credit, 0, {"fld_fromline236", "fld_fromline250", "fld_6054", "fld_62460", "fld_6247", "fld_temp_10", "fld_6248"}},
    };
    for (const Case& c : cases) {
        pagetest::Pages pages = pagetest::pagesOf(*c.form);
        SCOPED_TRACE(pages.at(c.page)->metaObject()->className());
        EXPECT_EQ(typeable(*pages.at(c.page)), c.typed);
    }
}

TEST(NTPages, TheNT428LinesOpenTheirWorksheets)
{
    TaxData_NT_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    BaseTaxPage& first = *pages[0];
    BaseTaxPage& second = *pages[1];
    struct Single {
        BaseTaxPage* page;
        int line;
        const char* cls; // null: none
    };
    const Single singles[] = {{&first, 58080, "WSAgeAmount_tab1"},
                              {&first, 58200, nullptr},
                              {&second, 58440, "WS58440_DisabilitySelf_tab1"},
                              {&second, 58600, "WS58600_tab1"},
                              {&second, 58400, nullptr},
                              {&second, 58480, nullptr},
                              {&second, 0, nullptr},
                              {pages[2].get(), 61520, nullptr}};
    for (const Single& s : singles) {
        SCOPED_TRACE(s.line);
        QString title = QStringLiteral("unchanged");
        std::unique_ptr<PpgWizardPage> ws(s.page->getWorksheetEditDlg(s.line, 0, title));
        if (s.cls) {
            ASSERT_NE(ws, nullptr);
            EXPECT_STREQ(ws->metaObject()->className(), s.cls);
            EXPECT_EQ(ws->parent(), s.page);
        } else {
            EXPECT_EQ(ws, nullptr);
        }
        EXPECT_EQ(title, QStringLiteral("unchanged"));
    }
    // The lists always take three pages, whatever the number of dependants: on an empty list
    // 58400 gives 3 and again 6; any other line leaves the list as it was.
    struct Listed {
        BaseTaxPage* page;
        int line;
        std::vector<int> sizes; // after each request, from an empty list
    };
    const Listed listed[] = {{&second, 58400, {3, 6}}, {&second, 58480, {3, 6}}, {&first, 58200, {3}},
                             {&first, 58080, {0}},     {&second, 58440, {0}},    {&second, 58600, {0}}};
    for (const Listed& l : listed) {
        SCOPED_TRACE(l.line);
        std::list<PpgWizardPage*> list;
        QString title;
        for (int size : l.sizes) {
            EXPECT_EQ(l.page->getWorksheetEditDlg(l.line, 0, title, list), size);
            EXPECT_EQ(int(list.size()), size);
        }
        for (PpgWizardPage* p : list)
            delete p;
    }
    // The infirm dependant worksheets come in the form's order of dependants.
    std::list<PpgWizardPage*> list;
    QString title;
    first.getWorksheetEditDlg(58200, 0, title, list);
    std::vector<PpgWizardPage*> expected;
    for (PpgWizardPage* p : list)
        expected.push_back(p);
    ASSERT_EQ(expected.size(), 3u);
    // The line ids that lead there, and the rates to four places.
    for (const auto& [name, line] : std::map<const char*, int>{{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200}})
        EXPECT_EQ(first.findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), line) << name;
    for (const auto& [name, line] : std::map<const char*, int>{
             {"fld_caregiver", 58400}, {"fld_disability", 58440}, {"fld_disability_transfer", 58480}, {"fld_5860", 58600}})
        EXPECT_EQ(second.findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), line) << name;
    EXPECT_EQ(first.findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals, 4);
    EXPECT_EQ(second.findChild<DoubleLineEdit*>(QStringLiteral("fld_nonref_rate"))->m_decimals, 4);
    for (PpgWizardPage* p : list)
        delete p;
}

TEST(NTPages, APageOverAnotherFormBindsNothing)
{
    QWidget parent;
    TaxData_RC383 other;
    TaxForm_NT_Tax_tab2 page(2, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(page, 58440, 58400);
}

using NTPageEdits = ProvincePagesFixture<NTTaxManager>;

TEST_F(NTPageEdits, TickingTheDisabilityClaimAddsTheAmountToTheCredits)
{
    auto* nt428 = add<TaxData_NT_Tax>(FORM_NT_Tax);
    ASSERT_TRUE(nt428);
    income(60000.0);
    calculate();
    BaseTaxPage& second = show(*nt428, 1);
    // A single person aged 40 with no other credits: line 24 = the basic personal amount of
    // 17,842 (line 9), so lines 25, 28 and 31 = 17,842.
    EXPECT_EQ(shown(second, "fld_b4_58360_1"), QStringLiteral("17,842.00"));
    // The adult claim of 14,469 on line 29: line 31 = 17,842 + 14,469 = 32,311.
    expectClaimTick(second, "fld_5844_fld_ws5844_claim", nt428->fld_5844.fld_bClaim, "fld_disability",
                    "fld_after_58480", "17,842.00", "14,469.00", "32,311.00");
}

TEST_F(NTPageEdits, TheSupplementBoxIsWrittenAtOnceAndRecalculatesOnce)
{
    add<TaxData_NT_Tax>(FORM_NT_Tax);
    auto* credit = add<TaxData_NT_Credit>(FORM_NT_Credit);
    ASSERT_TRUE(credit);
    credit->fld_bClaimCostLivingSupplement = false;
    // A single claimant whose basic credit is 100 (net income 100 / 0.026): without the
    // supplement line 21 = 100; with it 350 - 100 = 250 more, 350 in all.
    m_t1.fld_236 = 100.0 / 0.026;
    m_t1.fld_260 = m_t1.fld_236.value;
    calculate();
    BaseTaxPage& page = show(*credit);
    EXPECT_EQ(shown(page, "fld_62510"), QStringLiteral("100.00"));
    auto* box = page.findChild<StyledCheckBox*>(QStringLiteral("fld_bClaimCostLivingSupplement"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    int asked = 0;
    QObject::connect(&page, &BaseTaxPage::signalCalc, &page, [&asked] { ++asked; });
    box->click();
    EXPECT_TRUE(credit->fld_bClaimCostLivingSupplement.isChecked());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shown(page, "fld_62490"), QStringLiteral("250.00"));
    EXPECT_EQ(shown(page, "fld_62490_1"), QStringLiteral("250.00"));
    EXPECT_EQ(shown(page, "fld_62510"), QStringLiteral("350.00"));
}

TEST_F(NTPageEdits, ACopyShowsItsLineAfterEveryRefreshAndNeverWritesIt)
{
    auto* nt428 = add<TaxData_NT_Tax>(FORM_NT_Tax);
    income(60000.0);
    // A minimum tax carryover of 1,000 on line 40427 of the return: line 57 = 1,000 x 45% = 450.
    m_t1.fld_40427 = 1000.0;
    calculate();
    BaseTaxPage& third = show(*nt428, 2);
    // Line 55 = line 51 = 17,842 x 5.9% = 1,052.678; line 58 = 1,052.678 + 0 + 450 = 1,502.678,
    // shown in both blocks.
    EXPECT_EQ(shown(third, "fld_427FromS1"), QStringLiteral("1,000.00"));
    EXPECT_EQ(shown(third, "fld_6154"), QStringLiteral("450.00"));
    EXPECT_EQ(shown(third, "fld_after_6154"), QStringLiteral("1,502.68"));
    EXPECT_EQ(shown(third, "fld_after_6154_1"), QStringLiteral("1,502.68"));
    EXPECT_FALSE(third.findChild<DoubleLineEdit*>(QStringLiteral("fld_after_6154_1"))->isEnabledTo(&third));
    // Political contributions of 500 typed on line 64: the credit is 100 + 400 x 50% = 300
    // (line 65); line 59 = 3,756.976 (the tax on 60,000, line 8) - 1,502.678 = 2,254.298, so
    // line 66 = 2,254.298 - 300 = 1,954.298. The copy of line 58 still agrees.
    type(third, "fld_6255", "500");
    EXPECT_DOUBLE_EQ(nt428->fld_6255, 500.0);
    EXPECT_EQ(shown(third, "fld_before_AMT"), QStringLiteral("2,254.30"));
    EXPECT_EQ(shown(third, "fld_polcredit"), QStringLiteral("300.00"));
    EXPECT_EQ(shown(third, "fld_NT_tax"), QStringLiteral("1,954.30"));
    EXPECT_EQ(shown(third, "fld_after_6154_1"), QStringLiteral("1,502.68"));
}
