// The Nunavut form pages: every form hands out its pages in order, laid out as the forms with
// every field widget bound to its field (the disability claim box to the worksheet's flag,
// copies shown only); the NU428 lines open their worksheets, and what a user types or ticks goes
// through the territory's calculation and comes back on the refreshed pages.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "NUTaxManager.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvincePagesFixture.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_RC383.h"
#include "TaxForm_NU_Tax_tab1.h"
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using Kind = PageBindings::Kind;

std::map<QString, CField*> exceptionsOf(CTaxData_Form& form)
{
    std::map<QString, CField*> out;
    if (auto* nu = dynamic_cast<TaxData_NU_Tax*>(&form))
        out[QStringLiteral("fld_5844_fld_ws5844_claim")] = &nu->fld_5844.fld_bClaim;
    return out;
}

void expectPages(CTaxData_Form& form, const std::vector<pagetest::DesignedPage>& pages)
{
    pagetest::expectDesignedPages(form, pages, exceptionsOf(form));
}

} // namespace

TEST(NUPages, TheNU428PagesAreLaidOutAndBoundAsTheForm)
{
    TaxData_NU_Tax form;
    // Page 1: 29 amounts, 11 typed, 15 calculated and three copies shown; the "overwrite" box.
    // Page 2: 30 amounts, 13 typed, 15 calculated and two copies shown; the claim box. Page 3:
    // 17 amounts, five typed, eleven calculated and the copy of line 59 shown; the firefighters'
    // box; the chart of five children, three texts and a date each.
    expectPages(form, {{"TaxForm_NU_Tax_tab1",
                        {{Kind::Amount, 11}, {Kind::ShownAmount, 18}, {Kind::Check, 1}},
                        {"fld_spouse_amount_1", "fld_dep_amount_1", "fld_after_58305_1"}},
                       {"TaxForm_NU_Tax_tab2",
                        {{Kind::Amount, 13}, {Kind::ShownAmount, 17}, {Kind::Check, 1}},
                        {"fld_5876_1", "fld_5896_1"}},
                       {"TaxForm_NU_Tax_tab3",
                        {{Kind::Amount, 5}, {Kind::ShownAmount, 12}, {Kind::Check, 1}, {Kind::Text, 15}, {Kind::Date, 5}},
                        {"fld_after_6154_1"}}});
}

TEST(NUPages, TheSchedulePagesAndNU479AreLaidOutAndBoundAsTheForms)
{
    // NU479: lines 1, 2, 4, 15 and 16 typed, 19 calculated and the copies of lines 8 and 13
    // shown, the supplement box. Schedule 2: eight typed, six calculated and two copies, the
    // overwrite box. Schedule 11: seven typed, 23 calculated and four copies.
    TaxData_NU_Credit credit;
    expectPages(credit, {{"TaxForm_NU_Credit_tab1",
                          {{Kind::Amount, 5}, {Kind::ShownAmount, 21}, {Kind::Check, 1}},
                          {"fld_basic_credit_1", "fld_supple_credit_1"}}});
    TaxData_NU_Sch2 sch2;
    expectPages(sch2, {{"TaxForm_NU_Sch2_tab1",
                        {{Kind::Amount, 8}, {Kind::ShownAmount, 8}, {Kind::Check, 1}},
                        {"fld_b4F59120_1", "fld_59120_1"}}});
    TaxData_NU_Sch11 sch11;
    expectPages(sch11, {{"TaxForm_NU_Sch11_tab1",
                         {{Kind::Amount, 7}, {Kind::ShownAmount, 27}},
                         {"fld_5916_1", "fld_5918_1", "fld_5_1", "fld_10_1"}}});
}

TEST(NUPages, RatesShowFourPlacesAndCountsNone)
{
    TaxData_NU_Tax tax;
    pagetest::Pages pages = pagetest::pagesOf(tax);
    EXPECT_EQ(pages[0]->findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals, 4);
    EXPECT_EQ(pages[0]->findChild<DoubleLineEdit*>(QStringLiteral("fld_YoungChild_Num"))->m_decimals, 0);
    EXPECT_EQ(pages[1]->findChild<DoubleLineEdit*>(QStringLiteral("fld_nonref_rate"))->m_decimals, 4);
    TaxData_NU_Credit credit;
    pagetest::Pages creditPages = pagetest::pagesOf(credit);
    EXPECT_EQ(creditPages[0]->findChild<DoubleLineEdit*>(QStringLiteral("fld_supple_rate"))->m_decimals, 4);
    // The chart's texts stop where the form's records do; the name has no limit of its own.
    EXPECT_EQ(pages[2]->findChild<StringLineEdit*>(QStringLiteral("fld_relation_3"))->maxLength(), 40);
    EXPECT_EQ(pages[2]->findChild<StringLineEdit*>(QStringLiteral("fld_child_SIN_3"))->maxLength(), 20);
    auto* born = pages[2]->findChild<StyledDateEdit*>(QStringLiteral("fld_child_bdate_2"));
    EXPECT_EQ(born->displayFormat(), QStringLiteral("yyyy/MM/dd"));
    EXPECT_TRUE(born->calendarPopup());
}

TEST(NUPages, AnEditedSpouseAmountReachesItsMirrorAtTheNextRefresh)
{
    TaxData_NU_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    BaseTaxPage& first = *pages[0];
    first.syncData();
    auto* edit = first.findChild<DoubleLineEdit*>(QStringLiteral("fld_spouse_amount"));
    auto* mirror = first.findChild<DoubleLineEdit*>(QStringLiteral("fld_spouse_amount_1"));
    ASSERT_TRUE(edit && mirror);
    EXPECT_FALSE(mirror->isEnabledTo(&first));
    pagetest::typeInto(edit, QStringLiteral("1234.5"));
    EXPECT_DOUBLE_EQ(form.fld_spouse_amount, 1234.5);
    first.GetDataFromDoc();
    EXPECT_EQ(mirror->text(), QStringLiteral("1,234.50"));
}

TEST(NUPages, TheNU428LinesOpenTheirWorksheets)
{
    TaxData_NU_Tax form;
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
                              {&second, 58080, nullptr},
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
    // Lists of three: 58200 on an empty list gives 3, 58480 on a list of one gives 4; the
    // single-page lines through the list form leave the list as it was.
    struct Listed {
        BaseTaxPage* page;
        int line;
        int before;
        int after;
    };
    const Listed listed[] = {{&first, 58200, 0, 3}, {&second, 58400, 0, 3}, {&second, 58480, 1, 4},
                             {&first, 58080, 2, 2}, {&second, 58440, 2, 2}, {&second, 58600, 0, 0}};
    for (const Listed& l : listed) {
        SCOPED_TRACE(l.line);
        std::list<PpgWizardPage*> list(size_t(l.before), nullptr);
        QString title;
        EXPECT_EQ(l.page->getWorksheetEditDlg(l.line, 0, title, list), l.after);
        EXPECT_EQ(int(list.size()), l.after);
        for (PpgWizardPage* p : list)
            delete p;
    }
    // The line ids that lead there.
    for (const auto& [name, line] : std::map<const char*, int>{{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200}})
        EXPECT_EQ(first.findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), line) << name;
    for (const auto& [name, line] : std::map<const char*, int>{
             {"fld_caregiver", 58400}, {"fld_disability", 58440}, {"fld_disability_transfer", 58480}, {"fld_5860", 58600}})
        EXPECT_EQ(second.findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), line) << name;
}

TEST(NUPages, APageOverAnotherFormBindsNothing)
{
    QWidget parent;
    TaxData_RC383 other;
    TaxForm_NU_Tax_tab1 page(1, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(page, 58080, 58200);
}

using NUPageEdits = ProvincePagesFixture<NUTaxManager>;

TEST_F(NUPageEdits, TheDisabilityClaimBoxSetsTheWorksheetFlag)
{
    auto* nu428 = add<TaxData_NU_Tax>(FORM_NU_Tax);
    ASSERT_TRUE(nu428);
    income(60000.0);
    calculate();
    BaseTaxPage& second = show(*nu428, 1);
    // A single person aged 40 with no other credits: line 25 = the basic personal amount of
    // 19,274, so lines 26, 29 and 32 = 19,274.
    // The adult claim of 16,405 on line 30: line 32 = 19,274 + 16,405 = 35,679.
    expectClaimTick(second, "fld_5844_fld_ws5844_claim", nu428->fld_5844.fld_bClaim, "fld_disability",
                    "fld_after_58480", "19,274.00", "16,405.00", "35,679.00");
}

TEST_F(NUPageEdits, ATypedChildCountStandsWithOverwrite)
{
    auto* nu428 = add<TaxData_NU_Tax>(FORM_NU_Tax);
    income(60000.0);
    calculate();
    BaseTaxPage& first = show(*nu428, 0);
    // With "overwrite" ticked two children typed stand: 2 x 1,200 = 2,400 on line 18, shown
    // without decimals in the count.
    first.findChild<StyledCheckBox*>(QStringLiteral("fld_YoungChild_Num_overwrite"))->click();
    EXPECT_TRUE(nu428->fld_YoungChild_Num_overwrite.isChecked());
    type(first, "fld_YoungChild_Num", "2");
    EXPECT_EQ(shown(first, "fld_YoungChild_Num"), QStringLiteral("2"));
    EXPECT_EQ(shown(first, "fld_YoungChild_Amt"), QStringLiteral("2,400.00"));
}

TEST_F(NUPageEdits, TheFirefightersCreditFollowsItsBoxAndTheChartKeepsWhatIsTyped)
{
    auto* nu428 = add<TaxData_NU_Tax>(FORM_NU_Tax);
    income(60000.0);
    calculate();
    BaseTaxPage& third = show(*nu428, 2);
    // The tax on 60,000 less the credits: 1,787.83 on line 64; the box claims 722 more off it:
    // 1,787.83 - 722 = 1,065.83.
    EXPECT_EQ(shown(third, "fld_b4_6229"), QStringLiteral("1,787.83"));
    third.findChild<StyledCheckBox*>(QStringLiteral("fld_claim_6229"))->click();
    EXPECT_EQ(shown(third, "fld_6229"), QStringLiteral("722.00"));
    EXPECT_EQ(shown(third, "fld_NU_tax"), QStringLiteral("1,065.83"));
    // A birth date changes its own row's field only; a name is kept as typed.
    const QDate firstBefore = nu428->fld_child_bdate_1.value;
    const QDate thirdBefore = nu428->fld_child_bdate_3.value;
    auto* born = third.findChild<StyledDateEdit*>(QStringLiteral("fld_child_bdate_2"));
    born->setDate(QDate(2021, 4, 9));
    EXPECT_EQ(nu428->fld_child_bdate_2.value, QDate(2021, 4, 9));
    EXPECT_EQ(nu428->fld_child_bdate_1.value, firstBefore);
    EXPECT_EQ(nu428->fld_child_bdate_3.value, thirdBefore);
    type(third, "fld_child_name_2", "Ava");
    EXPECT_EQ(QString(nu428->fld_child_name_2.value), QStringLiteral("Ava"));
}

TEST_F(NUPageEdits, TheSupplementIsClaimedOnlyWithItsBox)
{
    add<TaxData_NU_Tax>(FORM_NU_Tax);
    auto* credit = add<TaxData_NU_Credit>(FORM_NU_Credit);
    ASSERT_TRUE(credit);
    credit->fld_ApplyF6394 = false;
    income(70000.0);
    m_t1.fld_236 = 70000.0;
    calculate();
    BaseTaxPage& page = show(*credit);
    EXPECT_EQ(shown(page, "fld_supple_credit"), QStringLiteral("0.00"));
    EXPECT_EQ(shown(page, "fld_supple_rate"), QStringLiteral("0.0200"));
    auto* box = page.findChild<StyledCheckBox*>(QStringLiteral("fld_ApplyF6394"));
    int asked = 0;
    QObject::connect(&page, &BaseTaxPage::signalCalc, &page, [&asked] { ++asked; });
    box->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(credit->fld_ApplyF6394.isChecked());
    // Adjusted net income 70,000 (line 5): line 11 = 70,000 - 60,000 = 10,000, line 13 =
    // 10,000 x 2 % = 200 (under the 255.12 cap); line 8 = 70,000 x 2 % = 1,400 (under 1,500);
    // line 14 = 1,400 + 200 = 1,600.
    EXPECT_EQ(shown(page, "fld_supple_baseamt_after"), QStringLiteral("10,000.00"));
    EXPECT_EQ(shown(page, "fld_supple_credit"), QStringLiteral("200.00"));
    EXPECT_EQ(shown(page, "fld_supple_credit_1"), QStringLiteral("200.00"));
    EXPECT_EQ(shown(page, "fld_basic_credit_1"), QStringLiteral("1,400.00"));
    EXPECT_EQ(shown(page, "fld_63990"), QStringLiteral("1,600.00"));
}
