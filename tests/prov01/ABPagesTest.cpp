// The Alberta form pages: every form hands out its pages in order, laid out as the forms with
// every field widget bound to its field (the spouse amount base and the disability claim box to
// the form's unstored line and worksheet flag, copies shown only); the AB428 lines open their
// worksheets, the adoption line explains itself without a spouse, and an edit typed on a page goes
// through the province's calculation and comes back on the refreshed page.
#include "BaseTaxPage.h"
#include "CABTaxManager.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvincePagesFixture.h"
#include "StyledCheckBox.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
#include "TaxData_RC383.h"
#include "TaxForm_AB_Tax_tab1.h"
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using Kind = PageBindings::Kind;

std::map<QString, CField*> exceptionsOf(CTaxData_Form& form)
{
    std::map<QString, CField*> out;
    if (auto* ab = dynamic_cast<TaxData_AB_Tax*>(&form)) {
        out[QStringLiteral("fld_SpouseBaseAmt")] = &ab->spouseBaseAmount;
        out[QStringLiteral("fld_ws_5844_fld_ws5844_claim")] = &ab->fld_ws_5844.fld_bClaim;
    }
    return out;
}

void expectPages(CTaxData_Form& form, const std::vector<pagetest::DesignedPage>& pages)
{
    pagetest::expectDesignedPages(form, pages, exceptionsOf(form));
}

} // namespace

TEST(ABPages, TheAB428PagesAreLaidOutAndBoundAsTheForm)
{
    TaxData_AB_Tax form;
    // Page 1: the spouse amount result, the dependant's income and the infirm dependants are
    // typed, the seventeen other amounts shown. Page 2: fourteen typed, 23 shown, the claim box.
    // Page 3: five typed, fifteen shown.
    expectPages(form, {{"TaxForm_AB_Tax_tab1", {{Kind::Amount, 3}, {Kind::ShownAmount, 17}}, {"fld_5812_1", "fld_5816_1"}},
                       {"TaxForm_AB_Tax_tab2",
                        {{Kind::Amount, 14}, {Kind::ShownAmount, 23}, {Kind::Check, 1}},
                        {"fld_after_58330_1", "fld_5876_1", "fld_5896_1"}},
                       {"TaxForm_AB_Tax_tab3", {{Kind::Amount, 5}, {Kind::ShownAmount, 15}}, {"fld_after_6154_1"}}});
}

TEST(ABPages, TheSchedulePagesAreLaidOutAndBoundAsTheForms)
{
    TaxData_AB_Sch2 sch2;
    expectPages(sch2, {{"TaxForm_AB_Sch2_tab1",
                        {{Kind::Amount, 7}, {Kind::ShownAmount, 7}, {Kind::Check, 1}},
                        {"fld_b4F59120_1", "fld_59120_1"}}});
    TaxData_AB_Sch11 sch11;
    expectPages(sch11, {{"TaxForm_AB_Sch11_tab1", {{Kind::Amount, 1}, {Kind::ShownAmount, 8}}, {}}});
}

TEST(ABPages, TheAB428LinesOpenTheirWorksheets)
{
    TaxData_AB_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    BaseTaxPage& first = *pages[0];
    BaseTaxPage& second = *pages[1];
    pagetest::expectSingleSheets({{&first, 58080, "WSAgeAmount_tab1", &form.fld_ws_5808},
                                  {&first, 58200, nullptr, nullptr},
                                  {&first, 58330, nullptr, nullptr},
                                  {&second, 58330, "WSAdoptionExpense_tab1", &form.fld_ws58330},
                                  {&second, 58440, "WS58440_DisabilitySelf_tab1", &form.fld_ws_5844},
                                  {&second, 58400, nullptr, nullptr},
                                  {&second, 58480, nullptr, nullptr},
                                  {&second, 0, nullptr, nullptr}});
    // On a list already holding two pages: three infirm dependants, three caregivers, five
    // disability transfers; any other line adds nothing.
    pagetest::expectListSheets(
        {{&first, 58200, {&form.fld_5820_dep1, &form.fld_5820_dep2, &form.fld_5820_dep3}},
         {&first, 58080, {}},
         {&second, 58400, {&form.fld_5840_dep1, &form.fld_5840_dep2, &form.fld_5840_dep3}},
         {&second, 58480,
          {&form.fld_5848_dep1, &form.fld_5848_dep2, &form.fld_5848_dep3, &form.fld_5848_dep4, &form.fld_5848_dep5}},
         {&second, 58440, {}},
         {&second, 58330, {}}});
    // The line ids that lead there, and the rate to four places.
    for (const auto& [name, line] : std::map<const char*, int>{{"fld_5808", 58080}, {"fld_5820", 58200}})
        EXPECT_EQ(first.findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), line) << name;
    for (const auto& [name, line] :
         std::map<const char*, int>{{"fld_5833", 58330}, {"fld_5840", 58400}, {"fld_5844", 58440}, {"fld_5848", 58480}})
        EXPECT_EQ(second.findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), line) << name;
    EXPECT_EQ(first.findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals, 4);
}

TEST(ABPages, TheAdoptionLineExplainsItselfOnlyWithoutASpouse)
{
    for (bool spouse : {false, true}) {
        TaxData_AB_Tax form;
        form.hasSpouse = spouse;
        pagetest::Pages pages = pagetest::pagesOf(form);
        const QString tip = pages[1]->findChild<DoubleLineEdit*>(QStringLiteral("fld_5833"))->toolTip();
        EXPECT_EQ(tip, spouse ? QString() : QStringLiteral("Please enter adoption expenses from federal field 31300."));
    }
}

TEST(ABPages, APageOverAnotherFormBindsNothing)
{
    QWidget parent;
    TaxData_RC383 other;
    TaxForm_AB_Tax_tab1 page(1, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(page, 58080, 58200);
}

using ABPageEdits = ProvincePagesFixture<CABTaxManager>;

TEST_F(ABPageEdits, TickingTheDisabilityClaimAddsTheAmountToTheCredits)
{
    auto* ab428 = add<TaxData_AB_Tax>(FORM_AB_Tax);
    ASSERT_TRUE(ab428);
    income(60000.0);
    calculate();
    BaseTaxPage& second = show(*ab428, 1);
    // A single person aged 40 with no other credits: line 25 = the basic personal amount of
    // 22,323 (line 16), so lines 26, 33, 36 and 39 = 22,323.
    EXPECT_EQ(shown(second, "fld_after_58400"), QStringLiteral("22,323.00"));
    // The adult claim of 17,219 on line 37: line 39 = 22,323 + 17,219 = 39,542.
    expectClaimTick(second, "fld_ws_5844_fld_ws5844_claim", ab428->fld_ws_5844.fld_bClaim, "fld_5844",
                    "fld_after_58480", "22,323.00", "17,219.00", "39,542.00");
}
