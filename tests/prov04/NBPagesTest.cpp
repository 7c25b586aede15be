// The New Brunswick form pages laid out like the forms: every field widget bound to its field
// (the disability claim box to the worksheet's flag, the base amount and rate of the low-income
// reduction to the form's unnamed amounts, copies shown only), the NB428 lines that open their
// worksheets, and edits made on a page that go through the province's calculation.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "NBTaxManager.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvincePagesFixture.h"
#include "StyledCheckBox.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_T1258New.h"
#include "TaxForm_NB_Tax_tab1.h"
#include "TaxForm_NB_Tax_tab2.h"
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

using Kind = PageBindings::Kind;

std::map<QString, CField*> exceptionsOf(CTaxData_Form& form)
{
    std::map<QString, CField*> out;
    if (auto* nb = dynamic_cast<TaxData_NB_Tax*>(&form)) {
        out[QStringLiteral("fld_5844_fld_ws5844_claim")] = &nb->fld_5844.fld_bClaim;
        out[QStringLiteral("fld_lowinc_baseamt")] = &nb->lowIncomeBaseAmount;
        out[QStringLiteral("fld_lowinc_rate")] = &nb->lowIncomeRate;
    }
    return out;
}

void expectPages(CTaxData_Form& form, const std::vector<pagetest::DesignedPage>& pages)
{
    pagetest::expectDesignedPages(form, pages, exceptionsOf(form));
}

} // namespace

TEST(NBPages, TheNB428PagesAreLaidOutAndBoundAsTheForm)
{
    TaxData_NB_Tax form;
    // Page 1: 31 widgets, twelve amounts typed, fourteen shown and three copies, the two
    // volunteer boxes. Page 2: eighteen typed, fifteen shown and two copies, the disability
    // claim box. Page 3: 25 amounts, eight typed, sixteen shown, one copy. Page 4: 25 widgets,
    // three typed, nineteen shown and two copies, the claim box.
    expectPages(form, {{"TaxForm_NB_Tax_tab1",
                        {{Kind::Amount, 12}, {Kind::ShownAmount, 17}, {Kind::Check, 2}},
                        {"fld_spouse_amount_1", "fld_dep_amount_1", "fld_after_58316_1"}},
                       {"TaxForm_NB_Tax_tab2",
                        {{Kind::Amount, 18}, {Kind::ShownAmount, 17}, {Kind::Check, 1}},
                        {"fld_5876_1", "fld_5896_1"}},
                       {"TaxForm_NB_Tax_tab3",
                        {{Kind::Amount, 8}, {Kind::ShownAmount, 17}},
                        {"fld_after_6154_1"}},
                       {"TaxForm_NB_Tax_tab4",
                        {{Kind::Amount, 3}, {Kind::ShownAmount, 21}, {Kind::Check, 1}},
                        {"fld_b4_lowinc_reduction_1", "fld_lowinc_reduction_1"}}});
}

TEST(NBPages, TheSchedulesAndT1258AreLaidOutAndBoundAsTheForms)
{
    // Schedule 2: sixteen widgets, eight typed, five shown, two copies, the overwrite box.
    TaxData_NB_Sch2 sch2;
    expectPages(sch2, {{"TaxForm_NB_Sch2_tab1",
                        {{Kind::Amount, 8}, {Kind::ShownAmount, 7}, {Kind::Check, 1}},
                        {"fld_b4F59120_1", "fld_59120_1"}}});
    // Schedule 11: twenty amounts, four typed, fifteen shown and one copy.
    TaxData_NB_Sch11 sch11;
    expectPages(sch11,
                {{"TaxForm_NB_Sch11_tab1", {{Kind::Amount, 4}, {Kind::ShownAmount, 16}}, {"fld_UnusedAmtForYear_1"}}});
    // Schedule 12: seventeen expense rows (a date, three texts and the amount each), the
    // assistance and the part claimed by others typed, four results shown, the six address lines
    // and the two boxes: 19 amounts, 4 shown, 17 dates, 57 texts.
    TaxData_NB_Sch12 sch12;
    expectPages(sch12, {{"TaxForm_NB_Sch12_tab1",
                         {{Kind::Amount, 19},
                          {Kind::ShownAmount, 4},
                          {Kind::Date, 17},
                          {Kind::Text, 57},
                          {Kind::Check, 2}},
                         {}}});
    // T1258: fifteen amounts, five typed and ten disabled (one a copy of line 12).
    TaxData_T1258New t1258;
    expectPages(t1258, {{"TaxForm_T1258New_tab1", {{Kind::Amount, 5}, {Kind::ShownAmount, 10}}, {"fld_temp_12_1"}}});
}

TEST(NBPages, EachPageIsLaidOutInItsOwnCells)
{
    // The widgets and spacers of each layout, as the forms are drawn; no two items share a cell.
    const std::vector<pagetest::LayoutCase> layouts = {
        {"TaxForm_NB_Tax_tab1",
         {{"QLabel", 60}, {"UnderlineLabel", 25}, {"DoubleLineEdit", 29}, {"StyledCheckBox", 2}, {"QFrame", 2}},
         20},
        {"TaxForm_NB_Tax_tab2",
         {{"QLabel", 71}, {"UnderlineLabel", 33}, {"DoubleLineEdit", 35}, {"StyledCheckBox", 1}, {"QFrame", 2}},
         60},
        {"TaxForm_NB_Tax_tab3", {{"QLabel", 66}, {"UnderlineLabel", 13}, {"DoubleLineEdit", 25}, {"QFrame", 2}}, 32},
        {"TaxForm_NB_Tax_tab4",
         {{"QLabel", 53}, {"UnderlineLabel", 25}, {"DoubleLineEdit", 24}, {"StyledCheckBox", 1}, {"QFrame", 2}},
         27},
        {"TaxForm_NB_Sch2_tab1",
         {{"QLabel", 38}, {"UnderlineLabel", 14}, {"DoubleLineEdit", 15}, {"StyledCheckBox", 1}, {"QFrame", 2}},
         26},
        {"TaxForm_NB_Sch11_tab1", {{"QLabel", 48}, {"UnderlineLabel", 19}, {"DoubleLineEdit", 20}, {"QFrame", 2}}, 28},
        {"TaxForm_NB_Sch12_tab1",
         {{"QLabel", 36},
          {"UnderlineLabel", 11},
          {"DoubleLineEdit", 23},
          {"StringLineEdit", 57},
          {"StyledDateEdit", 17},
          {"StyledCheckBox", 2},
          {"QFrame", 2}},
         44},
        {"TaxForm_T1258New_tab1", {{"QLabel", 34}, {"UnderlineLabel", 15}, {"DoubleLineEdit", 15}, {"QFrame", 2}}, 25}};
    TaxData_NB_Tax nb428;
    TaxData_NB_Sch2 sch2;
    TaxData_NB_Sch11 sch11;
    TaxData_NB_Sch12 sch12;
    TaxData_T1258New t1258;
    pagetest::expectLayouts({&nb428, &sch2, &sch11, &sch12, &t1258}, layouts);
}

TEST(NBPages, TheNB428LinesOpenTheirWorksheets)
{
    TaxData_NB_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    BaseTaxPage& first = *pages[0];
    BaseTaxPage& second = *pages[1];
    pagetest::expectSingleSheets({
        {&first, 58080, "WSAgeAmount_tab1", &form.fld_5808},
        {&first, 58200, nullptr, nullptr},
        {&second, 58440, "WS58440_DisabilitySelf_tab1", &form.fld_5844},
        {&second, 58600, "WS58600_tab1", &form.fld_ws_58600},
        {&second, 58400, nullptr, nullptr},
        {&second, 58480, nullptr, nullptr}});
    // On a list already holding two pages the dependants' worksheets follow them, in order.
    pagetest::expectListSheets({
        {&first, 58200, {&form.fld_5820_dep1, &form.fld_5820_dep2, &form.fld_5820_dep3}},
        {&first, 58080, {}},
        {&second, 58400, {&form.fld_5840_dep1, &form.fld_5840_dep2, &form.fld_5840_dep3}},
        {&second, 58480, {&form.fld_5848_dep1, &form.fld_5848_dep2, &form.fld_5848_dep3}},
        {&second, 58440, {}},
        {&second, 58600, {}}});
    const std::map<const char*, int> firstLines{{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200}};
    for (const auto& [name, line] : firstLines)
        EXPECT_EQ(first.findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), line) << name;
    const std::map<const char*, int> secondLines{
        {"fld_caregiver", 58400}, {"fld_disability", 58440}, {"fld_disability_transfer", 58480}, {"fld_58600", 58600}};
    for (const auto& [name, line] : secondLines)
        EXPECT_EQ(second.findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), line) << name;
    EXPECT_EQ(first.findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals, 4);
    EXPECT_EQ(second.findChild<DoubleLineEdit*>(QStringLiteral("fld_nonref_rate"))->m_decimals, 4);
}

TEST(NBPages, BoxesNamedWithASuffixOfTheirOwnShowTheirOwnFields)
{
    // These boxes end in "_1" but stand for fields of their own, not copies of the field
    // without the suffix: each is enabled and shows its own field when the two differ.
    TaxData_NB_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    const std::pair<size_t, const char*> boxes[] = {{0, "fld_t1_260_1"},
                                                    {1, "fld_b4_58360_1"},
                                                    {2, "fld_before_6152_1"},
                                                    {3, "fld_adjusted_family_income_1"}};
    for (const auto& [index, name] : boxes) {
        SCOPED_TRACE(name);
        BaseTaxPage& page = *pages[index];
        auto* box = page.findChild<DoubleLineEdit*>(QLatin1String(name));
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isEnabled());
        auto* own = dynamic_cast<CFloatField*>(form.findField(name));
        const std::string base = std::string(name).substr(0, std::strlen(name) - 2);
        auto* other = dynamic_cast<CFloatField*>(form.findField(base.c_str()));
        ASSERT_TRUE(own && other);
        const PageBindings::Binding* binding = page.bindings().find(box);
        ASSERT_TRUE(binding);
        EXPECT_EQ(binding->field, own);
        *own = 1234.5;
        *other = 99.0;
        page.GetDataFromDoc();
        EXPECT_EQ(box->text(), QStringLiteral("1,234.50"));
    }
}

TEST(NBPages, APageOverAnotherFormBindsNothing)
{
    QWidget parent;
    TaxData_NB_Sch2 other;
    TaxForm_NB_Tax_tab1 first(1, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(first, 58080, 58200);
    TaxForm_NB_Tax_tab2 second(2, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(second, 58440, 58400);
}

using NBPageEdits = ProvincePagesFixture<NBTaxManager>;

TEST_F(NBPageEdits, TheLowIncomeReductionShowsItsBaseAndRateAndTheClaimRecalculates)
{
    auto* nb428 = add<TaxData_NB_Tax>(FORM_NB_Tax);
    ASSERT_TRUE(nb428);
    income(20000.0);
    m_t1.m_dAdjNetIncome = 20000.0;
    calculate();
    BaseTaxPage& fourth = show(*nb428, 3);
    // The reduction's base amount of 21,920 and its rate of 3 % (four places), which the form
    // keeps under no field name.
    EXPECT_EQ(shown(fourth, "fld_lowinc_baseamt"), QStringLiteral("21,920.00"));
    EXPECT_EQ(shown(fourth, "fld_lowinc_rate"), QStringLiteral("0.0300"));
    EXPECT_EQ(shown(fourth, "fld_lowinc_reduction"), QStringLiteral("0.00"));

    auto* claim = fourth.findChild<StyledCheckBox*>(QStringLiteral("fld_bClaimLowIncCredit"));
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->focusPolicy(), Qt::StrongFocus);
    int asked = 0;
    QObject::connect(&fourth, &BaseTaxPage::signalCalc, &fourth, [&asked] { ++asked; });
    claim->click();
    EXPECT_TRUE(nb428->fld_bClaimLowIncCredit.isChecked());
    EXPECT_EQ(asked, 1);
    // A single person: the basic reduction of 802 (line 77); the family income of 20,000 is
    // below 21,920, so nothing comes off it and the reduction is 802.
    EXPECT_EQ(shown(fourth, "fld_6157"), QStringLiteral("802.00"));
    EXPECT_EQ(shown(fourth, "fld_lowinc_reduction"), QStringLiteral("802.00"));
    EXPECT_EQ(shown(fourth, "fld_lowinc_reduction_1"), QStringLiteral("802.00"));

    // A family income of 30,000: (30,000 - 21,920) = 8,080 above the base, x 3 % = 242.40 off
    // the 802, leaving a reduction of 559.60.
    income(30000.0);
    m_t1.m_dAdjNetIncome = 30000.0;
    recalculate();
    EXPECT_EQ(shown(fourth, "fld_adjusted_family_income_1"), QStringLiteral("30,000.00"));
    EXPECT_EQ(shown(fourth, "fld_lowinc_baseamt"), QStringLiteral("21,920.00"));
    EXPECT_EQ(shown(fourth, "fld_b4_lowinc_rate"), QStringLiteral("8,080.00"));
    EXPECT_EQ(shown(fourth, "fld_lowinc_rate"), QStringLiteral("0.0300"));
    EXPECT_EQ(shown(fourth, "fld_b4_lowinc_reduction"), QStringLiteral("242.40"));
    EXPECT_EQ(shown(fourth, "fld_b4_lowinc_reduction_1"), QStringLiteral("242.40"));
    EXPECT_EQ(shown(fourth, "fld_lowinc_reduction"), QStringLiteral("559.60"));

    // Clearing the box withdraws the claim: the reduction goes back to nothing.
    claim->click();
    EXPECT_FALSE(nb428->fld_bClaimLowIncCredit.isChecked());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(shown(fourth, "fld_lowinc_reduction"), QStringLiteral("0.00"));
}
