// Schedule 3's first page: the flipped-property answer, its life events and the principal
// residence designation statement, each stored by the button or box the user clicks.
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
