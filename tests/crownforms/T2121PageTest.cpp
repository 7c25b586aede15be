// The fishing statement's five pages as a user meets them: every entry bound once to the field
// of its name, the choices numbered by their names, the code masks, the mirrored amounts of
// page 2, the chart's override boxes as plain switches and the rates with four decimals.
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "StringLineEdit.h"
#include "T1PageTestSupport.h"
#include "TaxData_T2121New.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

using Kind = PageBindings::Kind;

namespace {

struct PageCase {
    const char* page;
    int amounts, shown, texts, checks, choices, lists, dates;
};

// Shown amounts are the calculated lines and totals, display-only (page 2 also shows
// fld_exp_14, fld_b and fld_9974_after a second time); the rest are entries.
const PageCase kPages[] = {
    {"TaxForm_T2121New_tab1", 15, 1, 19, 4, 1, 1, 2},
    {"TaxForm_T2121New_tab2", 33, 8, 6, 0, 0, 0, 0},
    {"TaxForm_T2121New_tab3", 24, 4, 16, 3, 0, 4, 0},
    // Area A and B: 362 amount cells, of which the total claim and line 9925 are shown only.
    {"TaxForm_T2121New_CCAPage1", 360, 2, 4, 54, 0, 0, 0},
    // Areas C to E, land and the agreement: 60 entries and the three area totals; the
    // agreement's total percentage is shown only.
    {"TaxForm_T2121New_CCAPage2", 59, 4, 28, 0, 1, 0, 0},
};

class T2121Pages : public ::testing::TestWithParam<PageCase> {};

using FishingPages = FormPages<TaxData_T2121New>;

} // namespace

TEST_P(T2121Pages, EveryFieldWidgetIsBoundOnceToItsField)
{
    FishingPages all;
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
}

INSTANTIATE_TEST_SUITE_P(Pages, T2121Pages, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& i) { return std::string(i.param.page); });

TEST(T2121PageChoices, RadioIdsFollowTheNameSuffixes)
{
    FishingPages all;
    const struct {
        int page;
        const char* group;
        std::vector<const char*> captions;
    } cases[] = {{1, "fld_accountmethod", {"Accrual", "Cash"}}, {5, "fld_elect_105", {"Yes", "No"}}};
    for (const auto& c : cases) {
        BaseTaxPage* page = all.page(c.page);
        auto* group = page->findChild<QButtonGroup*>(c.group);
        ASSERT_NE(group, nullptr) << c.group;
        for (int id = 0; id < int(c.captions.size()); ++id) {
            auto* button = page->findChild<QRadioButton*>(QString("%1_%2").arg(c.group).arg(id));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), c.captions[id]);
            EXPECT_EQ(group->id(button), id);
        }
    }
    all.page(1)->findChild<QRadioButton*>("fld_accountmethod_1")->click();
    EXPECT_EQ(all.form.fld_accountmethod.value, 1);
    all.page(5)->findChild<QRadioButton*>("fld_elect_105_0")->click();
    EXPECT_EQ(all.form.fld_elect_105.value, 0);
    // The overwrite box edits the shared-form base's own flag.
    auto* overwrite = all.page(1)->findChild<QCheckBox*>("fld_bOverwritePercentIfShared_1");
    ASSERT_NE(overwrite, nullptr);
    EXPECT_EQ(overwrite->text(), "Overwrite ownership percentage(%)");
    overwrite->click();
    EXPECT_EQ(all.form.fld_bOverwritePercentIfShared.value, 1);
}

TEST(T2121PageMasks, CodesTakeDigitsOnly)
{
    FishingPages all;
    BaseTaxPage* one = all.page(1);
    const struct {
        const char* name;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"fld_industrycode", "11a41b20", "114120"},
        {"fld_partnerID", "12345x6789", "123456789"},
    };
    for (const auto& c : cases) {
        auto* edit = one->findChild<StringLineEdit*>(c.name);
        ASSERT_NE(edit, nullptr) << c.name;
        pagetest::typeInto(edit, c.typed);
        EXPECT_EQ(edit->text(), c.kept) << c.name;
    }
    EXPECT_EQ(all.form.fld_industrycode.value.toStdStringUTF8(), "114120");
    EXPECT_EQ(all.form.fld_partnerID.value.toStdStringUTF8(), "123456789");
}

TEST(T2121PageMirrors, CopiesShowTheirLineAfterEveryRefreshAndNeverWrite)
{
    FishingPages all;
    BaseTaxPage* two = all.page(2);
    int asked = 0;
    QObject::connect(two, &BaseTaxPage::signalCalc, [&asked](CTaxData_Form*, CField*) { ++asked; });
    const struct {
        const char* line;
        CFloatField* field;
    } pairs[] = {{"fld_exp_14", &all.form.fld_exp_14}, {"fld_b", &all.form.fld_b},
                 {"fld_9974_after", &all.form.fld_9974_after}};
    double value = 1000.0;
    for (const auto& p : pairs) {
        *p.field = value;
        value += 250.0;
    }
    for (int refresh = 0; refresh < 2; ++refresh) {
        two->GetDataFromDoc();
        for (const auto& p : pairs) {
            auto* line = two->findChild<DoubleLineEdit*>(p.line);
            auto* copy = two->findChild<DoubleLineEdit*>(QString(p.line) + "_1");
            ASSERT_NE(line, nullptr) << p.line;
            ASSERT_NE(copy, nullptr) << p.line;
            EXPECT_EQ(copy->text(), DoubleLineEdit::formatAmount(p.field->value, 2)) << p.line;
            EXPECT_EQ(copy->text(), line->text()) << p.line;
            // Typing into a copy reaches nothing: it is read-only and bound display-only.
            const double before = p.field->value;
            pagetest::typeInto(copy, "7");
            EXPECT_EQ(p.field->value, before) << p.line;
        }
        for (const auto& p : pairs)
            *p.field = p.field->value + 1.0;
    }
    EXPECT_EQ(asked, 0);
}

TEST(T2121PageCCA, RowEighteenIsBuiltAndBoundLikeRowOneAndRatesShowFourDecimals)
{
    FishingPages all;
    BaseTaxPage* cca = all.page(4);
    all.form.chartRest[0].rate = 30.0;
    all.form.chartRest[17].rate = 8.125;
    cca->GetDataFromDoc();
    EXPECT_EQ(cca->findChild<DoubleLineEdit*>("fld_a_Rate_1")->text(), "30.0000");
    EXPECT_EQ(cca->findChild<DoubleLineEdit*>("fld_a_Rate_18")->text(), "8.1250");
    for (int row : {1, 18}) {
        for (const char* stem : {"fld_ws_bHalfY_overwrite_", "fld_ws_rate_overwrite_", "fld_ws_claim_overwrite_"}) {
            const QString name = QString("%1%2").arg(stem).arg(row);
            auto* box = cca->findChild<QCheckBox*>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            EXPECT_EQ(box->text(), "o");
            EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
        }
        // The page never locks a cell of the chart: the calculation decides what it keeps.
        for (const char* stem : {"fld_a_Claim_", "fld_a_Rate_", "fld_a_AdjHalfY_", "fld_a_End_"}) {
            auto* cell = cca->findChild<DoubleLineEdit*>(QString("%1%2").arg(stem).arg(row));
            ASSERT_NE(cell, nullptr);
            EXPECT_FALSE(cell->isReadOnly());
            EXPECT_TRUE(cell->isEnabled());
        }
    }
    auto* claim18 = cca->findChild<QCheckBox*>("fld_ws_claim_overwrite_18");
    claim18->click();
    EXPECT_EQ(all.form.chartRest[17].claimOverride.value, 1);
    claim18->click();
    EXPECT_EQ(all.form.chartRest[17].claimOverride.value, 0);
    // Area B puts the column before the row: column 3 of row 2.
    auto* cost = cca->findChild<DoubleLineEdit*>("fld_b_3_2");
    ASSERT_NE(cost, nullptr);
    pagetest::typeInto(cost, "4,500");
    EXPECT_EQ(all.form.equipmentAdditions[1].amount.value, 4500.0);
}

TEST(T2121PageFlow, TheClaimTypedIntoTheChartReachesLine9936AndTypedComputedCellsAreReplaced)
{
    FishingPages all;
    BaseTaxPage* cca = all.page(4);
    BaseTaxPage* two = all.page(2);
    const struct {
        const char* name;
        const char* typed;
    } entries[] = {
        {"fld_a_1_1", "8"},
        {"fld_a_UCC1_1", "10,000"},
        {"fld_a_End_1", "5"},  // computed: the calculation replaces it
        {"fld_exp_1", "300"},
    };
    for (const auto& e : entries) {
        BaseTaxPage* page = QString(e.name).startsWith("fld_exp_") ? two : cca;
        auto* w = page->findChild<DoubleLineEdit*>(e.name);
        ASSERT_NE(w, nullptr) << e.name;
        pagetest::typeInto(w, e.typed);
    }
    all.form.Calculate01();
    for (BaseTaxPage* p : all.pages)
        p->GetDataFromDoc();
    const struct {
        BaseTaxPage* page;
        const char* name;
        const char* shown;
    } expected[] = {
        // Class 8 at 20 % on an opening 10,000 with no additions: a claim of 2,000 and 8,000
        // left at the end of the year, not the 5 typed over it.
        {cca, "fld_a_Rate_1", "20.0000"},
        {cca, "fld_a_Claim_1", "2,000.00"},
        {cca, "fld_a_End_1", "8,000.00"},
        {cca, "fld_a_cca", "2,000.00"},
        // Line 9936 takes the claim; total expenses 9368 = 300 + 2,000.
        {two, "fld_exp_17", "2,000.00"},
        {two, "fld_b", "2,300.00"},
        {two, "fld_b_1", "2,300.00"},
    };
    for (const auto& e : expected) {
        auto* w = e.page->findChild<DoubleLineEdit*>(e.name);
        ASSERT_NE(w, nullptr) << e.name;
        EXPECT_EQ(w->text(), e.shown) << e.name;
    }
}
