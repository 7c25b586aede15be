// Schedule 3's pages: the first page's flipped-property answer, life events and principal
// residence designation statement, each stored by the button or box the user clicks; the
// bindings of the two dispositions pages.
#include "BaseTaxPage.h"
#include "PageTestSupport.h"
#include "TaxData_Sch3.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

TEST(Sch3PrincipalResiPage, AnswersReachTheirFields)
{
    TaxData_Sch3 s;
    std::list<BaseTaxPage*> pages;
    ASSERT_EQ(s.getUIPages(pages, nullptr), 1);
    std::vector<std::unique_ptr<BaseTaxPage>> owned(pages.begin(), pages.end());
    BaseTaxPage& page = *owned.front();
    EXPECT_STREQ(page.metaObject()->className(), "TaxForm_Sch3_PrincipalResiDesgn");
    page.syncData();
    const auto kinds = pagetest::expectEveryFieldWidgetBound(page, pagetest::fieldsOf(s));
    EXPECT_EQ(kinds.at(PageBindings::Kind::Check), 9);
    EXPECT_EQ(kinds.at(PageBindings::Kind::Choice), 2);

    // "1 - ", "2 - ", "3 - " and "0 - " are the ids 0 to 3.
    for (int id = 0; id < 4; ++id) {
        page.findChild<QAbstractButton*>(QStringLiteral("fld_179_%1").arg(id))->click();
        EXPECT_EQ(s.fld_179.value, id);
    }
    EXPECT_EQ(page.findChild<QLabel*>("label22")->text(), QStringLiteral("0 - This section doesn't apply to me!"));
    const char* answers[] = {"Yes", "No", "N/A"};
    for (int id = 0; id < 3; ++id) {
        auto* b = page.findChild<QAbstractButton*>(QStringLiteral("fld_17905_%1").arg(id));
        EXPECT_EQ(b->text(), QString::fromLatin1(answers[id]));
        b->click();
        EXPECT_EQ(s.fld_17905.value, id);
    }

    // Life events 2 and 7 with No: the calculation clears them and the page shows them clear;
    // with Yes they stay and line 17906 reads "27".
    page.findChild<QCheckBox*>("fld_17906_2")->click();
    page.findChild<QCheckBox*>("fld_17906_7")->click();
    EXPECT_TRUE(s.fld_17906_boxes[1].isChecked());
    page.findChild<QAbstractButton*>("fld_17905_1")->click();
    s.CalculateBeforeLine193();
    page.GetDataFromDoc();
    EXPECT_FALSE(page.findChild<QCheckBox*>("fld_17906_2")->isChecked());
    page.findChild<QAbstractButton*>("fld_17905_0")->click();
    page.findChild<QCheckBox*>("fld_17906_2")->click();
    page.findChild<QCheckBox*>("fld_17906_7")->click();
    s.CalculateBeforeLine193();
    EXPECT_EQ(s.fld_17906.value, CString("27"));
}

// The two dispositions pages bind every input once to the field of its name: page 1 113
// amounts (31 shown only), 48 texts and 16 province lists; page 2 269 amounts (8 shown only),
// 128 texts and 16 lists. The lists are filled without writing to the form.
TEST(Sch3Pages, DispositionPagesBindTheirInputs)
{
    TaxData_Sch3 s;
    std::list<BaseTaxPage*> pages;
    s.getUIPages(pages, nullptr);
    std::vector<std::unique_ptr<BaseTaxPage>> owned(pages.begin(), pages.end());
    struct Expected {
        int amounts, shown, texts, lists;
    };
    const Expected expected[] = {{113 - 31, 31, 48, 16}, {269 - 8, 8, 128, 16}};
    for (int i = 0; i < 2; ++i) {
        BaseTaxPage& page = *owned[size_t(i) + 1];
        SCOPED_TRACE(page.metaObject()->className());
        int calcs = 0;
        QObject::connect(&page, &BaseTaxPage::signalCalc, [&calcs] { ++calcs; });
        page.syncData();
        auto kinds = pagetest::expectEveryFieldWidgetBound(page, pagetest::fieldsOf(s));
        EXPECT_EQ(kinds[PageBindings::Kind::Amount], expected[i].amounts);
        EXPECT_EQ(kinds[PageBindings::Kind::ShownAmount], expected[i].shown);
        EXPECT_EQ(kinds[PageBindings::Kind::Text], expected[i].texts);
        EXPECT_EQ(kinds[PageBindings::Kind::List], expected[i].lists);
        EXPECT_EQ(calcs, 0);
    }
    // Binding and filling the lists wrote nothing: every field is as in a new form.
    const TaxData_Sch3 fresh;
    ASSERT_EQ(s.fields().size(), fresh.fields().size());
    for (size_t i = 0; i < s.fields().size(); ++i)
        EXPECT_TRUE(s.fields()[i]->sameValue(*fresh.fields()[i])) << s.fields()[i]->name().c_str();
}

// The totals page: 14 amounts, the six entries (lines 13, 15, 16, 18, 20 and 25) editable and
// the calculated lines shown only; line 16100 typed reaches its field and line 19900 follows.
TEST(Sch3Pages, TotalsPageBindsFourteenAmounts)
{
    TaxData_Sch3 s;
    std::list<BaseTaxPage*> pages;
    s.getUIPages(pages, nullptr);
    std::vector<std::unique_ptr<BaseTaxPage>> owned(pages.begin(), pages.end());
    BaseTaxPage& page = *owned.back();
    EXPECT_EQ(page.getTitle(), QStringLiteral("Total Gain/Loss"));
    page.syncData();
    auto kinds = pagetest::expectEveryFieldWidgetBound(page, pagetest::fieldsOf(s));
    EXPECT_EQ(kinds[PageBindings::Kind::Amount], 6);
    EXPECT_EQ(kinds[PageBindings::Kind::ShownAmount], 8);
    pagetest::expectEditReachesField(page, "fld_16100", s.fld_16100);
    // Proceeds 1 000 less cost 400 in section 132: 600 on line 12; 16100 then takes what was
    // typed; 19100 = 600 - 16100 and 19900 = half of it.
    s.section(TaxData_Sch3::S132).rows[0]->disposition = 1000.0;
    s.section(TaxData_Sch3::S132).rows[0]->costbase = 400.0;
    s.fld_16100 = 100.0;
    s.CalculateBeforeLine193();
    s.CalculateTaxableCapGain();
    EXPECT_EQ(s.fld_19100.value, 500.0);
    pagetest::expectRefreshShows(page, "fld_19900", s.fld_19900);
}
