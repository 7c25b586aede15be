// The rental statement's four pages as a user meets them: every entry bound once to the field
// of its name, the choices numbered by their names, percentages and day counts shown as the
// form keeps them, and the lines one page takes from another filled by one recalculation.
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "T1PageTestSupport.h"
#include "TaxData_T776New.h"
#include "TaxForm_T776New_tab3.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

using Kind = PageBindings::Kind;

namespace {

struct PageCase {
    const char* page;
    int amounts, shown, texts, checks, choices, lists, dates;
};

// Amounts and shown amounts together are the page's number entries; the shown ones are the
// read-only totals (page 1: 8140, 8141, 8299; page 2: A, 9949, 9365; page 3: the total claim,
// the four area totals and the agreement's total; page 4: column 6 of 16 rows and 2 totals).
const PageCase kPages[] = {
    {"TaxForm_T776New_tab1", 25, 3, 28, 3, 1, 2, 2},
    {"TaxForm_T776New_tab2", 57, 3, 0, 2, 0, 0, 0},
    {"TaxForm_T776New_tab3", 455, 6, 32, 55, 1, 0, 0},
    {"TaxForm_T776New_tab4", 48, 18, 32, 0, 0, 0, 0},
};

class T776Pages : public ::testing::TestWithParam<PageCase> {};

using RentalPages = FormPages<TaxData_T776New>;

DoubleLineEdit* amountOn(BaseTaxPage* page, const QString& name)
{
    auto* w = page->findChild<DoubleLineEdit*>(name);
    if (!w)
        ADD_FAILURE() << "no amount " << name.toStdString();
    return w;
}

} // namespace

TEST_P(T776Pages, EveryFieldWidgetIsBoundOnceToItsField)
{
    RentalPages all;
    const PageCase& c = GetParam();
    BaseTaxPage* page = all.named(c.page);
    ASSERT_NE(page, nullptr);
    std::map<Kind, int> kinds = pagetest::expectEveryFieldWidgetBound(*page, pagetest::fieldsOf(all.form));
    EXPECT_EQ(kinds[Kind::Amount], c.amounts);
    EXPECT_EQ(kinds[Kind::ShownAmount], c.shown);
    EXPECT_EQ(kinds[Kind::Text], c.texts);
    EXPECT_EQ(kinds[Kind::Check], c.checks);
    EXPECT_EQ(kinds[Kind::Choice], c.choices);
    EXPECT_EQ(kinds[Kind::List], c.lists);
    EXPECT_EQ(kinds[Kind::Date], c.dates);
    EXPECT_EQ(page->windowTitle(), c.page);
}

INSTANTIATE_TEST_SUITE_P(Pages, T776Pages, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& i) { return std::string(i.param.page); });

TEST(T776PageChoices, RadioIdsFollowTheNameSuffixes)
{
    RentalPages all;
    struct Case {
        int page;
        const char* group;
        std::vector<const char*> captions;
    };
    const Case cases[] = {{1, "fld_ownership", {"Sole proprietor", "Partnership", "Co-owner"}},
                          {3, "fld_elect_105", {"Yes", "No"}}};
    for (const Case& c : cases) {
        BaseTaxPage* page = all.page(c.page);
        auto* group = page->findChild<QButtonGroup*>(c.group);
        ASSERT_NE(group, nullptr) << c.group;
        for (int id = 0; id < int(c.captions.size()); ++id) {
            auto* button = page->findChild<QRadioButton*>(QString("%1_%2").arg(c.group).arg(id));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), c.captions[id]);
            EXPECT_EQ(group->id(button), id);
            EXPECT_FALSE(button->isChecked()) << "a new statement has no answer";
        }
    }
    all.page(3)->findChild<QRadioButton*>("fld_elect_105_1")->click();
    EXPECT_EQ(all.form.fld_elect_105.value, 1);
    all.page(1)->findChild<QRadioButton*>("fld_ownership_2")->click();
    EXPECT_EQ(all.form.fld_ownership.value, int(TaxData_T776New::kCoOwner));
}

TEST(T776PageFormats, PercentagesShowFourDecimalsAndDayCountsNone)
{
    RentalPages all;
    all.form.fld_ownership_percent = 62.5;
    all.form.coOwners[3].percent = 37.5;
    all.form.chartRest[17].rate = 12.3456;
    all.form.epop[7].percent = 10.0;
    all.form.shortTermCCA[7].daysShortTerm = 120.0;
    all.form.shortTermExpenses[0].daysNonCompliant = 30.0;
    all.form.shortTermExpenses[0].amount = 1234.5;
    for (BaseTaxPage* p : all.pages)
        p->GetDataFromDoc();
    const struct {
        int page;
        const char* name;
        const char* shown;
    } cases[] = {
        {1, "fld_ownership_percent", "62.5000"},
        {1, "fld_coowner_percent_4", "37.5000"},
        {3, "fld_a_Rate_18", "12.3456"},
        {3, "fld_epop_pcnt_8", "10.0000"},
        {4, "fld_short_rental_cca_days_shortterm_8", "120"},
        {4, "fld_short_rental_days_noncompliant_1", "30"},
        {4, "fld_short_rental_total_from_9365_1", "1,234.50"},
    };
    for (const auto& c : cases) {
        DoubleLineEdit* w = amountOn(all.page(c.page), c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->text(), c.shown) << c.name;
    }
}

TEST(T776PageCCA, RowEighteenIsBuiltAndBoundLikeRowOne)
{
    RentalPages all;
    BaseTaxPage* cca = all.page(3);
    for (int row : {1, 18}) {
        for (const char* stem : {"fld_ws_bHalfY_overwrite_", "fld_ws_rate_overwrite_", "fld_ws_claim_overwrite_"}) {
            const QString name = QString("%1%2").arg(stem).arg(row);
            auto* box = cca->findChild<QCheckBox*>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            EXPECT_EQ(box->text(), "o");
            EXPECT_TRUE(box->isEnabled());
            EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
        }
    }
    // A switch: the box only sets its field, the calculation decides what the override does.
    cca->findChild<QCheckBox*>("fld_ws_claim_overwrite_18")->click();
    EXPECT_EQ(all.form.chartRest[17].claimOverride.value, 1);
    EXPECT_FALSE(amountOn(cca, "fld_a_Claim_18")->isReadOnly());
    EXPECT_TRUE(amountOn(cca, "fld_a_cca")->isReadOnly());
}

TEST(T776PageTips, PageTwoNamesWhereItsCarriedLinesComeFromOnceBound)
{
    TaxData_T776New form;
    QWidget tab;
    std::list<BaseTaxPage*> pages;
    form.getUIPages(pages, &tab);
    BaseTaxPage* two = *std::next(pages.begin());
    for (QWidget* w : two->findChildren<QWidget*>())
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    two->syncData();
    EXPECT_EQ(amountOn(two, "fld_9366")->toolTip(), "calculated from Chart A on page 4");
    EXPECT_EQ(amountOn(two, "fld_9367")->toolTip(), "calculated from Chart B on page 4");
    EXPECT_EQ(amountOn(two, "fld_9936")->toolTip(), "calculated from CCA table on page 3");
}

TEST(T776PageFlow, ChartTotalsAndTheClaimReachPageTwoAfterOneRecalculation)
{
    RentalPages all;
    BaseTaxPage* one = all.page(1);
    BaseTaxPage* two = all.page(2);
    BaseTaxPage* cca = all.page(3);
    BaseTaxPage* charts = all.page(4);
    int asked = 0;
    for (BaseTaxPage* p : all.pages)
        QObject::connect(p, &BaseTaxPage::signalCalc, [&asked](CTaxData_Form*, CField*) { ++asked; });

    one->findChild<QRadioButton*>("fld_ownership_0")->click();
    const struct {
        BaseTaxPage* page;
        const char* name;
        const char* typed;
    } entries[] = {
        {two, "fld_shortterm_exp_1", "1,000"},
        {cca, "fld_a_1_1", "8"},
        {cca, "fld_a_UCC1_1", "10,000"},
        {cca, "fld_a_Claim_1", "999"},  // a computed cell: the calculation replaces it
        {charts, "fld_short_rental_total_from_9365_1", "4,000"},
        {charts, "fld_short_rental_days_noncompliant_1", "73"},
        {charts, "fld_short_rental_days_shortterm_1", "365"},
        {charts, "fld_short_rental_cca_area_a_1", "2,000"},
        {charts, "fld_short_rental_cca_days_noncompliant_1", "30"},
        {charts, "fld_short_rental_cca_days_shortterm_1", "120"},
    };
    for (const auto& e : entries) {
        DoubleLineEdit* w = amountOn(e.page, e.name);
        ASSERT_NE(w, nullptr);
        pagetest::typeInto(w, e.typed);
    }
    EXPECT_EQ(asked, 1 + int(std::size(entries)));

    all.form.Calculate01();
    for (BaseTaxPage* p : all.pages)
        p->GetDataFromDoc();

    const struct {
        BaseTaxPage* page;
        const char* name;
        const char* shown;
    } expected[] = {
        // Chart A: 4,000 x 73 / 365 = 800, within line 9365 (1,000).
        {charts, "fld_short_rental_noncompliant_amount_1", "800.00"},
        {charts, "fld_F9366", "800.00"},
        {two, "fld_9366", "800.00"},
        // Chart B: 2,000 x 30 / 120 = 500.
        {charts, "fld_short_rental_cca_noncompliant_amount_1", "500.00"},
        {charts, "fld_F9367", "500.00"},
        {two, "fld_9367", "500.00"},
        // Class 8 at 20 % on an opening 10,000, no additions (no half-year adjustment):
        // 2,000, not the 999 typed over it; the total claim is 2,000.
        {cca, "fld_a_Rate_1", "20.0000"},
        {cca, "fld_a_Claim_1", "2,000.00"},
        {cca, "fld_a_cca", "2,000.00"},
        // Sole proprietor: line 9936 = 2,000 - 500 = 1,500.
        {two, "fld_9936", "1,500.00"},
    };
    for (const auto& e : expected) {
        DoubleLineEdit* w = amountOn(e.page, e.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->text(), e.shown) << e.name;
    }
    EXPECT_EQ(all.form.fld_9936.value, 1500.0);
}

TEST(T776PageLayout, CCACellsStandWhereTheFormHasThem)
{
    RentalPages all;
    BaseTaxPage* cca = all.page(3);
    const struct {
        const char* grid;
        const char* widget;
        int row, column, columnSpan;
    } cases[] = {
        {"gridLayout", "fld_a_UCCDiep_18", 20, 9, 1},        // column 8 of class row 18
        {"gridLayout", "fld_total_immExp", 21, 10, 1},       // under column 9
        {"gridLayout1", "fld_ws_claim_overwrite_10", 12, 11, 1},
        {"gridLayout1", "fld_a_ClaimT776_1", 3, 14, 1},      // column 20, above the two totals
        {"gridLayout1", "fld_a_cca", 22, 14, 1},
        {"gridLayout1", "label54", 2, 6, 2},                 // "Half Year Rule Adjustment" over box and amount
        {"gridLayout3", "fld_b_2_3", 8, 2, 1},               // column before row
        {"gridLayout3", "fld_e_5_4", 39, 5, 1},
        {"gridLayout3", "label93", 5, 2, 1},
        {"gridLayout5", "fld_epop_pcnt_total", 14, 4, 1},
    };
    for (const auto& c : cases) {
        auto* grid = cca->findChild<QGridLayout*>(c.grid);
        ASSERT_NE(grid, nullptr) << c.grid;
        QWidget* w = cca->findChild<QWidget*>(c.widget);
        ASSERT_NE(w, nullptr) << c.widget;
        const int index = grid->indexOf(w);
        ASSERT_GE(index, 0) << c.widget << " not in " << c.grid;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, c.row) << c.widget;
        EXPECT_EQ(column, c.column) << c.widget;
        EXPECT_EQ(columnSpan, c.columnSpan) << c.widget;
    }
    EXPECT_EQ(cca->findChild<QLabel*>("label93")->text(), "");
    EXPECT_EQ(cca->findChild<QLabel*>("label78")->text(), "18");
    EXPECT_EQ(cca->size(), QSize(735, 630));
}

TEST(T776PageLayout, APageMadeWithATitleBindsAsOneMadeWithItsNumber)
{
    TaxData_T776New form;
    QWidget tab;
    TaxForm_T776New_tab3 numbered(3, &form, &tab);
    TaxForm_T776New_tab3 titled("Capital cost allowance", &form, &tab);
    numbered.syncData();
    titled.syncData();
    EXPECT_EQ(titled.getTitle(), "Capital cost allowance");
    EXPECT_EQ(titled.bindings().all().size(), numbered.bindings().all().size());
    EXPECT_EQ(numbered.bindings().all().size(), 549u);
}
