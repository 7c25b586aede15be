// The Prince Edward Island form pages: every form hands out its pages in order, laid out as the
// forms with every field widget bound to its field (the spouse amount base, the disability claim
// box and the second copy of line 87 to the form's unstored line, worksheet flag and source line;
// copies shown only); the PE428 lines open their worksheets, and an edit typed on a page goes
// through the province's calculation and comes back on the refreshed pages.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "PETaxManager.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvincePagesFixture.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxData_RC383.h"
#include "TaxData_Sch9.h"
#include "TaxForm_PE_Tax_tab1.h"
#include "TaxForm_PE_Tax_tab2.h"
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>
#include <map>
#include <memory>
#include <set>

namespace {

using Kind = PageBindings::Kind;

std::map<QString, CField*> exceptionsOf(CTaxData_Form& form)
{
    std::map<QString, CField*> out;
    if (auto* pe = dynamic_cast<TaxData_PE_Tax*>(&form)) {
        out[QStringLiteral("fld_spouse_baseamt")] = &pe->m_spouseBaseAmount;
        out[QStringLiteral("fld_5844_fld_ws5844_claim")] = &pe->fld_5844.fld_bClaim;
        out[QStringLiteral("fld_lowincome_tax_reduction_2")] = &pe->fld_lowincome_tax_reduction;
    }
    return out;
}

void expectPages(CTaxData_Form& form, const std::vector<pagetest::DesignedPage>& pages)
{
    pagetest::expectDesignedPages(form, pages, exceptionsOf(form));
    pagetest::expectAmountEntriesFullSize(form);
}

int total(const std::map<Kind, int>& kinds)
{
    int n = 0;
    for (const auto& [kind, count] : kinds)
        n += count;
    return n;
}

} // namespace

TEST(PEPages, ThePE428PagesAreLaidOutAndBoundAsTheForm)
{
    TaxData_PE_Tax form;
    // Page 1: 17 amounts typed, 15 calculated and 3 copies shown, the 10 names and relationships
    // and the 5 birthdays of the young children, the months overwrite box: 51 widgets.
    // Page 2: 18 typed, 12 calculated and the copies of lines 47 and 53 shown, the claim box: 33.
    // Page 3: 11 typed (line 56, 60, the bases of 61 and 64, line 64, 66 and the spouse's
    // column), 15 calculated and the copy of line 62: 27.
    // Page 4: 5 typed, 22 calculated and 3 copies, the four boxes: 34.
    const std::map<Kind, int> first{{Kind::Amount, 17}, {Kind::ShownAmount, 18}, {Kind::Text, 10}, {Kind::Date, 5}, {Kind::Check, 1}};
    const std::map<Kind, int> second{{Kind::Amount, 18}, {Kind::ShownAmount, 14}, {Kind::Check, 1}};
    const std::map<Kind, int> third{{Kind::Amount, 11}, {Kind::ShownAmount, 16}};
    const std::map<Kind, int> fourth{{Kind::Amount, 5}, {Kind::ShownAmount, 25}, {Kind::Check, 4}};
    EXPECT_EQ(total(first), 51);
    EXPECT_EQ(total(second), 33);
    EXPECT_EQ(total(third), 27);
    EXPECT_EQ(total(fourth), 34);
    expectPages(form, {{"TaxForm_PE_Tax_tab1", first, {"fld_spouse_amount_1", "fld_dep_amount_1", "fld_after_58305_1"}},
                       {"TaxForm_PE_Tax_tab2", second, {"fld_5876_1", "fld_5896_1"}},
                       {"TaxForm_PE_Tax_tab3", third, {"fld_after_6154_1"}},
                       {"TaxForm_PE_Tax_tab4", fourth, {"fld_63_1", "fld_equit_taxcredit_1"}}});
}

TEST(PEPages, TheSchedulePagesAreLaidOutAndBoundAsTheForms)
{
    // Schedule 2: 8 typed, 5 calculated and 2 copies, the two boxes: 17. Schedule 11: the carried
    // amount, line 2, the two month counts and the transfer typed, 19 calculated and 2 copies: 26.
    TaxData_PE_Sch2 sch2;
    const std::map<Kind, int> s2{{Kind::Amount, 8}, {Kind::ShownAmount, 7}, {Kind::Check, 2}};
    EXPECT_EQ(total(s2), 17);
    expectPages(sch2, {{"TaxForm_PE_Sch2_tab1", s2, {"fld_b4F59120_1", "fld_59120_1"}}});
    TaxData_PE_Sch11 sch11;
    const std::map<Kind, int> s11{{Kind::Amount, 5}, {Kind::ShownAmount, 21}};
    EXPECT_EQ(total(s11), 26);
    expectPages(sch11, {{"TaxForm_PE_Sch11_tab1", s11, {"fld_5_1", "fld_10_1"}}});
}

TEST(PEPages, ThePE428LinesOpenTheirWorksheets)
{
    TaxData_PE_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    BaseTaxPage& first = *pages[0];
    BaseTaxPage& second = *pages[1];
    pagetest::expectSingleSheets({{&first, 58080, "WSAgeAmount_tab1", &form.fld_5808},
                                  {&first, 58200, nullptr, nullptr},
                                  {&first, 58400, nullptr, nullptr},
                                  {&second, 58440, "WS58440_DisabilitySelf_tab1", &form.fld_5844},
                                  {&second, 58600, "WS58600_tab1", &form.fld_ws_58600},
                                  {&second, 58400, nullptr, nullptr},
                                  {&second, 58480, nullptr, nullptr},
                                  {&second, 58729, nullptr, nullptr},
                                  {&second, 0, nullptr, nullptr}});
    // On a list already holding two pages: three infirm dependants, three caregivers, three
    // disability transfers, behind the old pages; any other line adds nothing.
    pagetest::expectListSheets(
        {{&first, 58200, {&form.fld_5820_dep1, &form.fld_5820_dep2, &form.fld_5820_dep3}},
         {&first, 58080, {}},
         {&second, 58400, {&form.fld_5840_dep1, &form.fld_5840_dep2, &form.fld_5840_dep3}},
         {&second, 58480, {&form.fld_5848_dep1, &form.fld_5848_dep2, &form.fld_5848_dep3}},
         {&second, 58440, {}},
         {&second, 58600, {}}});
    // The lines that lead there; line 46 reads "use worksheet" but opens none.
    const std::map<const char*, std::pair<BaseTaxPage*, int>> lineIds{
        {"fld_age_amount", {&first, 58080}},        {"fld_infirmdep_amount", {&first, 58200}},
        {"fld_caregiver", {&second, 58400}},        {"fld_disability", {&second, 58440}},
        {"fld_disability_transfer", {&second, 58480}}, {"fld_5860", {&second, 58600}},
        {"fld_5872", {&second, 0}}};
    for (const auto& [name, where] : lineIds)
        EXPECT_EQ(where.first->findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), where.second) << name;
}

TEST(PEPages, RatesShowFourPlacesAndCountsNone)
{
    TaxData_PE_Tax form;
    form.fld_rate = 0.095;
    form.fld_nonref_rate = 0.095;
    form.fld_YoungChild_Month = 14.0;
    form.fld_child_months_1 = 8.0;
    form.fld_child_months_2 = 6.0;
    form.fld_child_months_total = 14.0;
    form.fld_6099 = 2.0;
    form.fld_margin_tax = 1234.5;
    pagetest::Pages pages = pagetest::pagesOf(form);
    auto shown = [&pages](size_t page, const char* name) {
        return pages[page]->findChild<DoubleLineEdit*>(QLatin1String(name))->text();
    };
    EXPECT_EQ(shown(0, "fld_rate"), QStringLiteral("0.0950"));
    EXPECT_EQ(shown(1, "fld_nonref_rate"), QStringLiteral("0.0950"));
    EXPECT_EQ(shown(0, "fld_YoungChild_Month"), QStringLiteral("14"));
    EXPECT_EQ(shown(0, "fld_child_months_1"), QStringLiteral("8"));
    EXPECT_EQ(shown(0, "fld_child_months_2"), QStringLiteral("6"));
    EXPECT_EQ(shown(0, "fld_child_months_total"), QStringLiteral("14"));
    EXPECT_EQ(shown(3, "fld_6099"), QStringLiteral("2"));
    // Every other box keeps two places.
    EXPECT_EQ(shown(0, "fld_margin_tax"), QStringLiteral("1,234.50"));
    // A relationship takes 40 characters; the name box sets no limit of its own.
    EXPECT_EQ(pages[0]->findChild<StringLineEdit*>(QStringLiteral("fld_relation_1"))->maxLength(), 40);
    EXPECT_GT(pages[0]->findChild<StringLineEdit*>(QStringLiteral("fld_child_name_1"))->maxLength(), 40);
}

TEST(PEPages, EveryKindOfInputReachesItsFieldAndCodesStandInBlack)
{
    TaxData_PE_Tax tax;
    TaxData_PE_Sch2 sch2;
    TaxData_PE_Sch11 sch11;
    for (CTaxData_Form* form : std::initializer_list<CTaxData_Form*>{&tax, &sch2, &sch11})
        for (auto& page : pagetest::pagesOf(*form)) {
            SCOPED_TRACE(page->metaObject()->className());
            pagetest::expectOneEditPerKindReachesItsField(*page);
            pagetest::expectLineCodesInBlack(*page);
        }
}

TEST(PEPages, FocusWalksPage1RowByRowThroughTheThreeGrids)
{
    TaxData_PE_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    QWidget& page = *pages[0];
    // The field widgets in the order the tab key reaches them.
    QStringList chain;
    QWidget* w = &page;
    for (int i = 0; i < 500; ++i) {
        w = w->nextInFocusChain();
        if (w == &page)
            break;
        if (w->objectName().startsWith(QLatin1String("fld_")) && !chain.contains(w->objectName()))
            chain << w->objectName();
    }
    // Part A, Part B to line 18 (the months, their overwrite box, the amount), the chart entry by
    // entry, then lines 19 to 25.
    const QStringList order{"fld_t1_260", "fld_tax_inc_tax", "fld_base_amount", "fld_spouse_baseamt",
                            "fld_infirmdep_amount", "fld_YoungChild_Month", "fld_YoungChild_Month_overwrite",
                            "fld_YoungChild_Amount", "fld_child_name_1", "fld_relation_1", "fld_child_bdate_1",
                            "fld_child_months_1", "fld_child_name_2", "fld_child_months_5", "fld_child_months_total",
                            "fld_after_58230", "fld_cpp_emp", "fld_after_58305", "fld_b4_58360"};
    int last = -1;
    for (const QString& name : order) {
        const int at = chain.indexOf(name);
        EXPECT_GT(at, last) << name.toStdString();
        last = at;
    }
}

TEST(PEPages, APageOverAnotherFormBindsNothing)
{
    QWidget parent;
    TaxData_RC383 other;
    TaxForm_PE_Tax_tab1 first(1, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(first, 58080, 58200);
    TaxForm_PE_Tax_tab2 second(2, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(second, 58600, 58400);
}

using PEPageEdits = ProvincePagesFixture<PETaxManager>;

TEST_F(PEPageEdits, TickingTheDisabilityClaimAddsTheAmountToTheCredits)
{
    auto* pe428 = add<TaxData_PE_Tax>(FORM_PE_Tax);
    ASSERT_TRUE(pe428);
    income(60000.0);
    calculate();
    BaseTaxPage& second = show(*pe428, 1);
    // A single person aged 40 with no other credits: line 25 = the basic personal amount of
    // 14,650 (line 9), so lines 26, 30 and 34 = 14,650.
    EXPECT_EQ(shown(second, "fld_b4_58360_1"), QStringLiteral("14,650.00"));
    // The adult claim of 6,890 on line 31: line 34 = 14,650 + 6,890 = 21,540.
    expectClaimTick(second, "fld_5844_fld_ws5844_claim", pe428->fld_5844.fld_bClaim, "fld_disability",
                    "fld_after_58500", "14,650.00", "6,890.00", "21,540.00");
}

TEST_F(PEPageEdits, TheCarriedBoxesAlwaysShowTheirSource)
{
    auto* pe428 = add<TaxData_PE_Tax>(FORM_PE_Tax);
    ASSERT_TRUE(pe428);
    income(60000.0);
    m_t1.fld_33099 = 3000.0;
    calculate();
    BaseTaxPage& second = show(*pe428, 1);
    // Medical expenses of 3,000 (line 40) with 60,000 on line 41: 3% is 1,800 (line 43), more
    // than 1,678, so line 44 = 1,678 and line 45 = 3,000 - 1,678 = 1,322; nothing for other
    // dependants, so line 47 = 1,322 in both columns.
    type(second, "fld_F23600", "60000");
    EXPECT_EQ(shown(second, "fld_3PcntF23600"), QStringLiteral("1,800.00"));
    EXPECT_EQ(shown(second, "fld_5876"), QStringLiteral("1,322.00"));
    EXPECT_EQ(shown(second, "fld_5876_1"), QStringLiteral("1,322.00"));
    // Donations from the federal Schedule 9: 200 at the lowest rate of 9.5% = 19.00 (line 51) and
    // 1,000 at 19% = 190.00 (line 52); line 53 = 209.00 in both columns.
    TaxData_Sch9 gifts;
    gifts.fld_Line16 = 200.0;
    gifts.fld_347 = 1000.0;
    m_sch9 = &gifts;
    recalculate();
    EXPECT_EQ(shown(second, "fld_345FromS9"), QStringLiteral("200.00"));
    EXPECT_EQ(shown(second, "fld_345S9Credit"), QStringLiteral("19.00"));
    EXPECT_EQ(shown(second, "fld_347S9Credit"), QStringLiteral("190.00"));
    EXPECT_EQ(shown(second, "fld_5896"), QStringLiteral("209.00"));
    EXPECT_EQ(shown(second, "fld_5896_1"), QStringLiteral("209.00"));
    // On every page, every copy shows what its source shows, and no copy can be typed into.
    for (auto& page : m_pages) {
        const std::vector<PageBindings::Binding> bindings = page->bindings().all();
        for (const PageBindings::Binding& b : bindings) {
            if (b.kind != Kind::ShownAmount || !qobject_cast<QWidget*>(b.widget) ||
                static_cast<QWidget*>(b.widget)->isEnabled())
                continue;
            SCOPED_TRACE(b.name.toStdString());
            const PageBindings::Binding* source = nullptr;
            for (const PageBindings::Binding& s : bindings)
                if (s.field == b.field && s.widget != b.widget)
                    source = &s;
            ASSERT_TRUE(source);
            EXPECT_EQ(static_cast<DoubleLineEdit*>(b.widget)->text(), static_cast<DoubleLineEdit*>(source->widget)->text());
        }
    }
    m_sch9 = nullptr;
}
