// The schedule pages in the return tab of a non-resident return made by rstool: Schedules A and
// B show the calculated return, an edit on Schedule A recalculates both pages, and the line 1
// worksheet of Schedule 9 opened from its page carries its amount to line 1 after OK.
#include "FormReturnTestSupport.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ReturnFileData.h"
#include "TaxData_T1New.h"
#include "WorksheetDialog.h"
#include <QAbstractButton>

using tabtest::TabFixture;

namespace {

struct SchedulePagesTab : TabFixture {
    Form_Return* tab = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        // A code-14 non-resident with 30,000 of Canadian employment income and 20,000 of foreign
        // employment income on Schedule A; "9:" gives the return a Schedule 9.
        const QString file = makeReturn(QStringLiteral("worldincome.r25"),
                                        {"new", "--juris", "14", "--set", "fld_177=2", "--set", "fld_ws_101=30000",
                                         "--set", "fld_FirstName=Ann", "--set", "167:fld_OutNetEmpInc=20000", "--set",
                                         "9:fld_333=0"});
        tab = open(file);
        ASSERT_TRUE(tab);
    }

    QList<BaseTaxPage*> show(int type) { return tabtest::showForm(tab, type); }

    static QString shown(BaseTaxPage* page, const char* name)
    {
        auto* e = page->findChild<DoubleLineEdit*>(QLatin1String(name));
        EXPECT_TRUE(e) << name;
        return e ? e->text() : QString();
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(SchedulePagesTab, SchedulesAAndBShowTheReturnAndAnEditRecalculatesThem)
{
    QList<BaseTaxPage*> pages = show(167);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_SchA_B_tab1", "TaxForm_SchA_B_tab2"}));
    BaseTaxPage* a = pages[0];
    BaseTaxPage* b = pages[1];
    // Line 1 is the return's line 23600: 30,000 of employment income and no deduction.
    EXPECT_EQ(shown(a, "fld_Line236"), "30,000.00");
    EXPECT_EQ(shown(a, "fld_CanTotalInc_1"), "30,000.00");
    EXPECT_EQ(shown(a, "fld_OutTotalInc_1"), "20,000.00");
    // Line 14 = 30,000 + 20,000 = 50,000; rate A = 30,000 / 50,000 x 100 = 60.
    EXPECT_EQ(shown(a, "fld_NetWorldInc"), "50,000.00");
    EXPECT_EQ(shown(b, "fld_PartALine14SchA"), "50,000.00");
    EXPECT_EQ(shown(b, "fld_PartARateA"), "60.0000");

    // 10,000 of foreign pension: line 13 = 30,000 in both boxes, line 14 = 60,000 and rate A =
    // 30,000 / 60,000 x 100 = 50 on the Schedule B page.
    tabtest::typeAmount(a->findChild<DoubleLineEdit*>(QStringLiteral("fld_OutNetPension")), QStringLiteral("10000"));
    EXPECT_EQ(shown(a, "fld_OutTotalInc"), "30,000.00");
    EXPECT_EQ(shown(a, "fld_OutTotalInc_1"), "30,000.00");
    EXPECT_EQ(shown(a, "fld_NetWorldInc"), "60,000.00");
    EXPECT_EQ(shown(b, "fld_PartARateA"), "50.0000");
    EXPECT_TRUE(tab->IsChanged());

    // An amount typed on line 1 gives way to the return's line 23600.
    tabtest::typeAmount(a->findChild<DoubleLineEdit*>(QStringLiteral("fld_Line236")), QStringLiteral("5"));
    EXPECT_EQ(shown(a, "fld_Line236"), "30,000.00");
}

TEST_F(SchedulePagesTab, TheLineOneWorksheetOfSchedule9ReachesLineOneAfterOk)
{
    QList<BaseTaxPage*> pages = show(9);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_Sch9_tab1", "TaxForm_Sch9_tab2"}));
    EXPECT_EQ(shown(pages[0], "fld_1"), "0.00");
    bool opened = false;
    pagetest::whenDialogShows([&](WorksheetDialog* d) {
        opened = true;
        EXPECT_EQ(d->windowTitle(), "Donation Line 1 Worksheet");
        ASSERT_EQ(d->pages().size(), 1u);
        auto* other = d->pages().front()->findChild<DoubleLineEdit*>(QStringLiteral("fld_1_fromother"));
        ASSERT_TRUE(other);
        tabtest::typeAmount(other, QStringLiteral("250"));
        d->accept();
    });
    pages[0]->openLine(1);
    EXPECT_TRUE(opened);
    // 250 of other donations + nothing from the slips = line 1, and line 5 adds it.
    QList<BaseTaxPage*> after = tab->Pages();
    ASSERT_FALSE(after.isEmpty());
    EXPECT_EQ(shown(after[0], "fld_1"), "250.00");
    EXPECT_EQ(shown(after[0], "fld_total_donation"), "250.00");
}

TEST_F(SchedulePagesTab, ScheduleCOfASection217ReturnWorksOutTheTaxOfEachRow)
{
    const QString file = makeReturn(QStringLiteral("section217.r25"),
                                    {"new", "--juris", "16", "--set", "fld_177=2", "--set", "fld_FirstName=Cy"});
    Form_Return* elected = open(file);
    ASSERT_TRUE(elected);
    tab = elected;
    QList<BaseTaxPage*> pages = show(168);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_SchC_tab1", "TaxForm_SchC_tab2"}));
    BaseTaxPage* part1 = pages[0];
    // 10,000 of supplementary unemployment benefits at 25 %: tax 10,000 x 25 / 100 = 2,500.
    tabtest::typeAmount(part1->findChild<DoubleLineEdit*>(QStringLiteral("fld_SuppUnemploy")), QStringLiteral("10000"));
    tabtest::typeAmount(part1->findChild<DoubleLineEdit*>(QStringLiteral("fld_SuppUnemployRate")), QStringLiteral("25"));
    EXPECT_EQ(shown(part1, "fld_SuppUnemployTax"), "2,500.00");
    // 4,000 of OAS pension without a rate: no tax on the row, but the income counts in column 1.
    tabtest::typeAmount(part1->findChild<DoubleLineEdit*>(QStringLiteral("fld_OASPension")), QStringLiteral("4000"));
    EXPECT_EQ(shown(part1, "fld_OASPensionTax"), "0.00");
    // Column 1: 10,000 + 4,000 = 14,000; column 3: 2,500 + 0 = 2,500.
    EXPECT_EQ(shown(part1, "fld_13300"), "14,000.00");
    EXPECT_EQ(shown(part1, "fld_44300"), "2,500.00");
    // Page 2 starts from the column-1 total (line 16); no amounts of the return apply (line 17),
    // so line 18 = 14,000.
    EXPECT_EQ(shown(pages[1], "fld_13300_1"), "14,000.00");
    EXPECT_EQ(shown(pages[1], "fld_14800"), "14,000.00");
}

// Schedule 7 in the return tab: 5,000 contributed to the person's own RRSP with a deduction limit
// of 20,000. Line 5 = 0 + 5,000; line 10 = 5,000 - 0 repayments; line 13 = 20,000 - 0 = 20,000;
// line 17 = the lesser of 20,000 and 5,000 - 0 transfers = 5,000; line 18 follows line 17, so
// line 19 = 5,000 and line 20 = the lesser of lines 10 and 19 = 5,000, the return's line 20800.
// With "Overwrite" ticked and 3,000 typed on line 18: line 19 = 3,000 and line 20 = 3,000.
TEST_F(SchedulePagesTab, Schedule7DeductsWhatTheOverwrittenLine18Says)
{
    const QString file = makeReturn(QStringLiteral("rrsp.r25"),
                                    {"new", "--juris", "14", "--set", "fld_177=2", "--set", "fld_ws_101=30000",
                                     "--set", "fld_FirstName=Ann", "--set", "7:fld_10=20000", "--set",
                                     "7:fld_ws_2=5000"});
    tab = open(file);
    ASSERT_TRUE(tab);
    QList<BaseTaxPage*> pages = show(7);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_Sch7_tab1", "TaxForm_Sch7_tab2", "TaxForm_Sch7_tab3"}));
    EXPECT_EQ(shown(pages[0], "fld_5"), "5,000.00");
    EXPECT_EQ(shown(pages[1], "fld_ContriAvail"), "5,000.00");
    EXPECT_EQ(shown(pages[1], "fld_rrsp_avail3"), "5,000.00");
    EXPECT_EQ(shown(pages[1], "fld_208"), "5,000.00");

    pages[1]->findChild<QAbstractButton*>(QStringLiteral("fld_overwrite_13"))->click();
    pages = tab->Pages();
    ASSERT_EQ(pages.size(), 3);
    tabtest::typeAmount(pages[1]->findChild<DoubleLineEdit*>(QStringLiteral("fld_after_240")), QStringLiteral("3000"));
    pages = tab->Pages();
    EXPECT_EQ(shown(pages[1], "fld_b4_20800"), "3,000.00");
    EXPECT_EQ(shown(pages[1], "fld_208"), "3,000.00");
    // The copy of line 24500 on page 1 repeats its line.
    EXPECT_EQ(shown(pages[0], "fld_245_1"), shown(pages[0], "fld_245"));
    auto* t1 = dynamic_cast<TaxData_T1New*>(tab->ReturnData()->GetCurrentForm(1, 0, false));
    ASSERT_TRUE(t1);
    EXPECT_DOUBLE_EQ(t1->fld_208.value, 3000.0);
    EXPECT_TRUE(tab->IsChanged());
}

// Schedules 2 and 5 have their designed pages in the return tab.
TEST_F(SchedulePagesTab, Schedules2And5ShowTheirPages)
{
    const QString file = makeReturn(QStringLiteral("schedules25.r25"),
                                    {"new", "--juris", "14", "--set", "fld_177=2", "--set", "fld_FirstName=Ann",
                                     "--set", "3:fld_360=0", "--set", "6:fld_ws_303_apply=0"});
    tab = open(file);
    ASSERT_TRUE(tab);
    EXPECT_EQ(classesOf(show(3)), QStringList{"TaxForm_Sch2_tab1"});
    QList<BaseTaxPage*> sch5 = show(6);
    ASSERT_EQ(classesOf(sch5), QStringList{"TaxForm_Sch5_tab1"});
    // A single non-resident cannot claim the spouse amount: both spouse boxes stay closed.
    EXPECT_FALSE(sch5[0]->findChild<QAbstractButton*>(QStringLiteral("fld_ws_303_apply"))->isEnabled());
    EXPECT_FALSE(sch5[0]->findChild<QAbstractButton*>(QStringLiteral("fld_ws_5109_apply"))->isEnabled());
}

// The line 45200 worksheet opened from the refund page of the non-resident return shows the
// return's figures: line 1 is line 23600, 30,000 of employment income; with no spouse line 3
// (and its copy) is 30,000, line 11 30,000, line 13 30,000 - 33,294 held at 0, and no
// supplement (line 21 0).
TEST_F(SchedulePagesTab, TheMedicalSupplementWorksheetShowsTheReturnsFigures)
{
    QList<BaseTaxPage*> pages = show(1);
    BaseTaxPage* refund = nullptr;
    for (BaseTaxPage* p : pages)
        if (QLatin1String(p->metaObject()->className()) == QLatin1String("TaxForm_NonResi_T1_RefDue"))
            refund = p;
    ASSERT_TRUE(refund);
    bool opened = false;
    pagetest::whenDialogShows([&](WorksheetDialog* d) {
        opened = true;
        EXPECT_EQ(d->windowTitle(), "Field 45200 - Refundable Medical Expense Supplement");
        ASSERT_EQ(d->pages().size(), 1u);
        PpgWizardPage* ws = d->pages().front();
        EXPECT_STREQ(ws->metaObject()->className(), "WST1F45200_tab1");
        auto text = [ws](const char* name) {
            auto* e = ws->findChild<DoubleLineEdit*>(QLatin1String(name));
            EXPECT_TRUE(e) << name;
            return e ? e->text() : QString();
        };
        EXPECT_EQ(text("fld_ws452_1"), "30,000.00");
        EXPECT_EQ(text("fld_ws452_3"), "30,000.00");
        EXPECT_EQ(text("fld_ws452_3_1"), "30,000.00");
        EXPECT_EQ(text("fld_ws452_adjusted_family_income"), "30,000.00");
        EXPECT_EQ(text("fld_ws452_5"), "0.00");
        EXPECT_EQ(text("fld_F45200"), "0.00");
        d->reject();
    });
    refund->openLine(45200);
    EXPECT_TRUE(opened);
}
