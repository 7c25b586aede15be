// The Nova Scotia form pages laid out like the forms: every field widget bound to its field (the
// spouse amount base and the disability claim box to the form's unstored line and worksheet
// flag, copies shown only), the NS428 lines that open their worksheets, the links of the T225
// and T224 credits, and edits typed on a page that go through the province's calculation.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "MyEvent.h"
#include "NSTaxManager.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvincePagesFixture.h"
#include "StyledCheckBox.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_T1285New.h"
#include "TaxForm_NS_Tax_tab1.h"
#include "TaxForm_NS_Tax_tab2.h"
#include "TaxForm_NS_Tax_tab4.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

using Kind = PageBindings::Kind;

std::map<QString, CField*> exceptionsOf(CTaxData_Form& form)
{
    std::map<QString, CField*> out;
    if (auto* ns = dynamic_cast<TaxData_NS_Tax*>(&form)) {
        out[QStringLiteral("fld_SpouseBaseAmt")] = &ns->spouseBaseAmount;
        out[QStringLiteral("fld_5844_fld_ws5844_claim")] = &ns->fld_5844.fld_bClaim;
    }
    return out;
}

void expectPages(CTaxData_Form& form, const std::vector<pagetest::DesignedPage>& pages)
{
    pagetest::expectDesignedPages(form, pages, exceptionsOf(form));
}

StyledCheckBox* box(BaseTaxPage& p, const char* name)
{
    auto* found = p.findChild<StyledCheckBox*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
}

// Stands for the return tab: keeps the go-to-form events a page sends it.
class TabStandIn : public QWidget {
public:
    std::vector<std::pair<int, int>> events;  // type, form

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Type(BaseTaxPage::EventForwardEdit))
            if (auto* my = dynamic_cast<MyEvent*>(e)) {
                events.emplace_back(int(e->type()), my->value());
                return true;
            }
        return QWidget::event(e);
    }
};

} // namespace

TEST(NSPages, TheNS428PagesAreLaidOutAndBoundAsTheForm)
{
    TaxData_NS_Tax form;
    // Page 1: six amounts typed (age, spouse's income, spouse and dependant amounts, infirm
    // dependants, months), fourteen shown, the overwrite box. Page 2: seventeen typed, seventeen
    // shown and three copies, the disability claim box. Page 3: eleven typed, 21 shown and one
    // copy, three boxes. Page 4: thirteen typed, twenty shown and two copies, the farming box,
    // the six children's names and relationships and birth dates.
    expectPages(form, {{"TaxForm_NS_Tax_tab1", {{Kind::Amount, 6}, {Kind::ShownAmount, 14}, {Kind::Check, 1}}, {}},
                       {"TaxForm_NS_Tax_tab2",
                        {{Kind::Amount, 17}, {Kind::ShownAmount, 20}, {Kind::Check, 1}},
                        {"fld_after_58305_1", "fld_5876_1", "fld_5896_1"}},
                       {"TaxForm_NS_Tax_tab3",
                        {{Kind::Amount, 11}, {Kind::ShownAmount, 22}, {Kind::Check, 3}},
                        {"fld_after_6154_1"}},
                       {"TaxForm_NS_Tax_tab4",
                        {{Kind::Amount, 13},
                         {Kind::ShownAmount, 22},
                         {Kind::Check, 1},
                         {Kind::Text, 12},
                         {Kind::Date, 6}},
                        {"fld_63_1", "fld_lowincome_tax_reduction_1"}}});
}

TEST(NSPages, TheSchedulesAndCreditFormsAreLaidOutAndBoundAsTheForms)
{
    // Schedule 2: sixteen widgets, eight typed, five shown, two copies and the overwrite box.
    TaxData_NS_Sch2 sch2;
    expectPages(sch2, {{"TaxForm_NS_Sch2_tab1",
                        {{Kind::Amount, 8}, {Kind::ShownAmount, 7}, {Kind::Check, 1}},
                        {"fld_b4F59120_1", "fld_59120_1"}}});
    // Schedule 11: 26 widgets, five typed, nineteen shown and two copies.
    TaxData_NS_Sch11 sch11;
    expectPages(sch11,
                {{"TaxForm_NS_Sch11_tab1", {{Kind::Amount, 5}, {Kind::ShownAmount, 21}}, {"fld_5_1", "fld_10_1"}}});
    // T1285: fifteen widgets, seven typed, eight disabled (one a copy of line 13).
    TaxData_T1285New t1285;
    expectPages(t1285, {{"TaxForm_T1285New_tab1",
                         {{Kind::Amount, 7}, {Kind::ShownAmount, 8}},
                         {"fld_total_applied_previous_1"}}});
    // NS479: the firefighters box, five amounts typed per child, four totals shown, six names.
    TaxData_NS_Credit ns479;
    expectPages(ns479, {{"TaxForm_NS_Credit_tab1",
                         {{Kind::Amount, 30}, {Kind::ShownAmount, 4}, {Kind::Check, 1}, {Kind::Text, 6}},
                         {}}});
}

TEST(NSPages, EachPageIsLaidOutInItsOwnCells)
{
    // The widgets and spacers of each layout, as the forms are drawn; no two items share a cell.
    const std::vector<pagetest::LayoutCase> layouts = {
        {"TaxForm_NS_Tax_tab1", {{"DoubleLineEdit", 20}, {"StyledCheckBox", 1}, {"QFrame", 2}}, 19},
        {"TaxForm_NS_Tax_tab2", {{"DoubleLineEdit", 37}, {"StyledCheckBox", 1}, {"QFrame", 2}}, 22},
        {"TaxForm_NS_Tax_tab3",
         {{"QLabel", 82}, {"UnderlineLabel", 21}, {"DoubleLineEdit", 33}, {"StyledCheckBox", 3}, {"QFrame", 2}},
         50},
        {"TaxForm_NS_Tax_tab4",
         {{"QLabel", 61},
          {"UnderlineLabel", 28},
          {"DoubleLineEdit", 35},
          {"StringLineEdit", 12},
          {"StyledDateEdit", 6},
          {"StyledCheckBox", 1},
          {"QPushButton", 1},
          {"QFrame", 2}},
         49},
        {"TaxForm_NS_Sch2_tab1", {{"DoubleLineEdit", 15}, {"StyledCheckBox", 1}, {"QFrame", 2}}, 26},
        {"TaxForm_NS_Sch11_tab1", {{"QLabel", 61}, {"UnderlineLabel", 24}, {"DoubleLineEdit", 26}, {"QFrame", 2}}, 30},
        {"TaxForm_NS_Credit_tab1",
         {{"DoubleLineEdit", 34}, {"StringLineEdit", 6}, {"StyledCheckBox", 1}, {"QFrame", 2}},
         45},
        {"TaxForm_T1285New_tab1", {{"DoubleLineEdit", 15}, {"QFrame", 2}}, 41}};
    TaxData_NS_Tax ns428;
    TaxData_NS_Sch2 sch2;
    TaxData_NS_Sch11 sch11;
    TaxData_NS_Credit ns479;
    TaxData_T1285New t1285;
    pagetest::expectLayouts({&ns428, &sch2, &sch11, &ns479, &t1285}, layouts);
}

TEST(NSPages, TheNS428LinesOpenTheirWorksheets)
{
    TaxData_NS_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    BaseTaxPage& first = *pages[0];
    BaseTaxPage& second = *pages[1];
    pagetest::expectSingleSheets({
        {&first, 58080, "WSAgeAmount_tab1", &form.fld_5808},
        {&first, 58200, nullptr, nullptr},
        {&second, 58440, "WS58440_DisabilitySelf_tab1", &form.fld_5844},
        {&second, 58600, "WS58600_tab1", &form.fld_ws_58600},
        {&second, 58400, nullptr, nullptr},
        {&second, 58480, nullptr, nullptr},
        {&second, 58080, nullptr, nullptr}});
    // On a list already holding two pages the dependants' worksheets follow them, in order.
    pagetest::expectListSheets({
        {&first, 58200, {&form.fld_5820_dep1, &form.fld_5820_dep2, &form.fld_5820_dep3}},
        {&first, 58080, {}},
        {&second, 58400, {&form.fld_5840_dep1, &form.fld_5840_dep2, &form.fld_5840_dep3}},
        {&second, 58480, {&form.fld_5848_dep1, &form.fld_5848_dep2, &form.fld_5848_dep3}},
        {&second, 58440, {}},
        {&second, 58600, {}}});
    // The line ids that lead there, and the decimals of the rates and of the months.
    const std::map<const char*, int> firstLines{{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200}};
    for (const auto& [name, line] : firstLines)
        EXPECT_EQ(first.findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), line) << name;
    const std::map<const char*, int> secondLines{
        {"fld_caregiver", 58400}, {"fld_disability", 58440}, {"fld_disability_transfer", 58480}, {"fld_5860", 58600}};
    for (const auto& [name, line] : secondLines)
        EXPECT_EQ(second.findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), line) << name;
    EXPECT_EQ(first.findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals, 5);
    EXPECT_EQ(first.findChild<DoubleLineEdit*>(QStringLiteral("fld_YoungChild_Months"))->m_decimals, 0);
    EXPECT_EQ(second.findChild<DoubleLineEdit*>(QStringLiteral("fld_nonref_rate"))->m_decimals, 4);
    // The number of dependent children on line 75 is a count.
    EXPECT_EQ(pages[2]->findChild<DoubleLineEdit*>(QStringLiteral("fld_6099"))->m_decimals, 0);
}

TEST(NSPages, TheT225AndT224CreditsLinkToTheirForms)
{
    TabStandIn tab;
    TaxData_NS_Tax form;
    auto* page = new TaxForm_NS_Tax_tab4(4, &form, &tab);
    page->syncData();
    const BaseTaxPage::LineLink* t225 = page->findLineLink(225);
    const BaseTaxPage::LineLink* t224 = page->findLineLink(224);
    ASSERT_TRUE(t225 && t224);
    // Each entry: its line, the first flag clear, the linked form, the second flag set.
    EXPECT_EQ(t225->line, 225);
    EXPECT_EQ(int(t225->formType), 174);
    EXPECT_EQ(t225->kind, 0);
    EXPECT_EQ(t225->flag, 1);
    EXPECT_EQ(t224->line, 224);
    EXPECT_EQ(int(t224->formType), 173);
    EXPECT_EQ(t224->kind, 0);
    EXPECT_EQ(t224->flag, 1);
    EXPECT_EQ(page->lineLinks().size(), 2u);
    auto* credit = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_T225Credit"));
    ASSERT_TRUE(credit);
    EXPECT_EQ(credit->lineId(), 225);
    EXPECT_EQ(credit->toolTip(), page->getTooltip(225));
    EXPECT_EQ(page->findChild<DoubleLineEdit*>(QStringLiteral("fld_T224Credit"))->toolTip(), page->getTooltip(224));

    // F2 on the T225 credit, as the user asks for the form behind the line.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(credit, &f2);
    ASSERT_EQ(tab.events.size(), 1u);
    EXPECT_EQ(tab.events[0].first, BaseTaxPage::EventForwardEdit);
    EXPECT_EQ(tab.events[0].second, 174);
}

TEST(NSPages, ALinkRegisteredBeforeForLine225IsKept)
{
    TabStandIn tab;
    TaxData_NS_Tax form;
    auto* page = new TaxForm_NS_Tax_tab4(4, &form, &tab);
    ASSERT_TRUE(page->addLineLink(225, 0, ENUMTYPE_FORM(99), 0));
    page->syncData();
    EXPECT_EQ(int(page->findLineLink(225)->formType), 99);
    EXPECT_EQ(int(page->findLineLink(224)->formType), 173);
    // The entry still carries its line and the line's tooltip.
    auto* credit = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_T225Credit"));
    EXPECT_EQ(credit->lineId(), 225);
    EXPECT_EQ(credit->toolTip(), page->getTooltip(225));
}

TEST(NSPages, TheFamilyIncomeOfPage4ShowsItsOwnField)
{
    // fld_adjusted_family_income_1 ends in "_1" but is a field of its own (line 79), not a copy
    // of line 70: the box is enabled and shows its own field when the two differ.
    TaxData_NS_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    BaseTaxPage& fourth = *pages[3];
    auto* box = fourth.findChild<DoubleLineEdit*>(QStringLiteral("fld_adjusted_family_income_1"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isEnabled());
    const PageBindings::Binding* binding = fourth.bindings().find(box);
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->field, &form.fld_adjusted_family_income_1);
    form.fld_adjusted_family_income_1 = 1234.5;
    form.fld_adjusted_family_income = 99.0;
    fourth.GetDataFromDoc();
    EXPECT_EQ(box->text(), QStringLiteral("1,234.50"));
}

TEST(NSPages, APageOverAnotherFormBindsNothing)
{
    QWidget parent;
    TaxData_NS_Sch2 other;
    TaxForm_NS_Tax_tab4 page(4, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(page, 58080, 58200);
    EXPECT_TRUE(page.lineLinks().empty());
    TaxForm_NS_Tax_tab1 first(1, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(first, 58080, 58200);
    TaxForm_NS_Tax_tab2 second(2, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(second, 58440, 58400);
}

using NSPageEdits = ProvincePagesFixture<NSTaxManager>;

TEST_F(NSPageEdits, TheRateShowsFiveDecimalsAndAnEditComesBackCalculated)
{
    auto* ns428 = add<TaxData_NS_Tax>(FORM_NS_Tax);
    ASSERT_TRUE(ns428);
    income(20000.0);
    calculate();
    BaseTaxPage& first = show(*ns428, 0);
    // Taxable income 20,000 lies in the first bracket: rate 8.79 %, shown to five places;
    // 20,000 x 0.0879 = 1,758.00 on line 8.
    EXPECT_EQ(shown(first, "fld_rate"), QStringLiteral("0.08790"));
    EXPECT_EQ(shown(first, "fld_tax_inc_tax"), QStringLiteral("1,758.00"));
    // Six months of young children typed on line 58229: 6 x $100 = 600 on line 18, which the
    // total of line 19 takes in (11,744 basic personal amount + 600 = 12,344).
    type(first, "fld_YoungChild_Months", "6");
    EXPECT_DOUBLE_EQ(ns428->fld_YoungChild_Months.value, 6.0);
    EXPECT_EQ(shown(first, "fld_YoungChild_Months"), QStringLiteral("6"));
    EXPECT_EQ(shown(first, "fld_YoungChild_Amount"), QStringLiteral("600.00"));
    EXPECT_EQ(shown(first, "fld_after_58230"), QStringLiteral("12,344.00"));
}

TEST_F(NSPageEdits, TheChildrenCountedOnPage3ReachTheLowIncomeReduction)
{
    auto* ns428 = add<TaxData_NS_Tax>(FORM_NS_Tax);
    ASSERT_TRUE(ns428);
    income(12000.0);
    calculate();
    BaseTaxPage& third = show(*ns428, 2);
    BaseTaxPage& fourth = *m_pages[3];
    box(third, "fld_bClaimLowIncCredit")->click();
    ASSERT_TRUE(ns428->fld_bClaimLowIncCredit.isChecked());
    // A single person without dependants: the basic reduction of 300 alone on line 74.
    EXPECT_EQ(shown(third, "fld_after_6199"), QStringLiteral("300.00"));
    // Two children typed over the count: 2 x $165 = 330 on line 75, 300 + 330 = 630 on line 76;
    // a family income of 12,000 is under the 15,000 base, so nothing comes off on page 4.
    box(third, "fld_6099_overwrite")->click();
    type(third, "fld_6099", "2");
    EXPECT_DOUBLE_EQ(ns428->fld_6099.value, 2.0);
    EXPECT_EQ(shown(third, "fld_6099"), QStringLiteral("2"));
    EXPECT_EQ(shown(third, "fld_6099_credit"), QStringLiteral("330.00"));
    EXPECT_EQ(shown(third, "fld_after_6099"), QStringLiteral("630.00"));
    EXPECT_EQ(shown(fourth, "fld_temp78"), QStringLiteral("630.00"));
    EXPECT_EQ(shown(fourth, "fld_63"), QStringLiteral("0.00"));
    EXPECT_EQ(shown(fourth, "fld_lowincome_tax_reduction"), QStringLiteral("630.00"));
}

TEST_F(NSPageEdits, TheFirefightersBoxWritesTheFormsOwnField)
{
    auto* ns479 = add<TaxData_NS_Credit>(FORM_NS_Credit);
    ASSERT_TRUE(ns479);
    calculate();
    BaseTaxPage& page = show(*ns479, 0);
    auto* box = page.findChild<StyledCheckBox*>(QStringLiteral("fld_ws_b62400"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(box->text(),
              QStringLiteral("Volunteer firefighters adn ground search and rescue tax credit (claim $500)"));
    int asked = 0;
    QObject::connect(&page, &BaseTaxPage::signalCalc, &page, [&asked] { ++asked; });
    box->click();
    EXPECT_TRUE(ns479->fld_ws_b62400.isChecked());
    EXPECT_EQ(asked, 1);
    // The claim of $500 on line 1 and in the total of line 5.
    EXPECT_EQ(shown(page, "fld_62400"), QStringLiteral("500.00"));
    EXPECT_EQ(shown(page, "fld_TotalCredit"), QStringLiteral("500.00"));
}
