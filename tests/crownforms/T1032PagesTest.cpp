// The two pages of the pension-splitting election: made in order, every widget bound to the field
// of its name (the line 35 repeat in the line 36 proportion to line 35), the enabling rules of
// lines 2, 18, 33 and 35 by the person's side of the election, and the line 1 worksheet.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "TaxData_RC383.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T2204_New.h"
#include "TaxForm_T1032_New_tab1.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

struct Shown {
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    explicit Shown(CTaxData_Form& form)
    {
        form.getUIPages(pages, &parent);
        for (BaseTaxPage* p : pages)
            p->syncData();
    }
    ~Shown() { qDeleteAll(pages); }
    BaseTaxPage* page(int i) const { return *std::next(pages.begin(), i); }
    QWidget* widget(int i, const char* name) const { return page(i)->findChild<QWidget*>(QLatin1String(name)); }
};

} // namespace

TEST(T1032Pages, TwoPagesInOrderEveryWidgetBoundToItsField)
{
    TaxData_T1032_New form;
    Shown shown(form);
    ASSERT_EQ(shown.pages.size(), 2u);
    using Kind = PageBindings::Kind;
    pagetest::PageExpectation first;
    first.objectName = QStringLiteral("TaxForm_T1032_New_tab1");
    const auto kinds1 = pagetest::checkPage(*shown.page(0), pagetest::fieldsOf(form), first);
    // One choice, ten texts, two overwrite boxes; twenty-two amounts, of which the nine user
    // lines take typing and the thirteen results are shown.
    const std::map<Kind, int> expected1 = {
        {Kind::Choice, 1}, {Kind::Text, 10}, {Kind::Check, 2}, {Kind::Amount, 9}, {Kind::ShownAmount, 13}};
    EXPECT_EQ(kinds1, expected1);

    pagetest::PageExpectation second;
    second.objectName = QStringLiteral("TaxForm_T1032_New_tab2");
    second.boundTo = {{QStringLiteral("fld_6804_1"), &form.fld_68040}};
    second.shownOnly = QStringList{QStringLiteral("fld_6804_1")};
    const auto kinds2 = pagetest::checkPage(*shown.page(1), pagetest::fieldsOf(form), second);
    // 28 bindings over 25 fields: 3 checks, 7 entries, 15 results and 3 repeats shown.
    const std::map<Kind, int> expected2 = {{Kind::Check, 3}, {Kind::Amount, 7}, {Kind::ShownAmount, 18}};
    EXPECT_EQ(kinds2, expected2);

    EXPECT_EQ(shown.page(0)->pageNumber(), 1);
    EXPECT_EQ(shown.page(1)->pageNumber(), 2);
    // Months show whole, the ratio of line 27 four decimals.
    EXPECT_EQ(static_cast<DoubleLineEdit*>(shown.widget(0, "fld_68030"))->m_decimals, 0);
    EXPECT_EQ(static_cast<DoubleLineEdit*>(shown.widget(1, "fld_Line27"))->m_decimals, 4);
    EXPECT_EQ(static_cast<DoubleLineEdit*>(shown.widget(1, "fld_Line29"))->m_decimals, 2);
}

TEST(T1032Pages, TheSideOfTheElectionDecidesWhatTakesTyping)
{
    struct Case {
        int side;            // fld_IsPensioner
        bool coupled;
        bool overwrite35;    // fld_6804_overwrite
        bool line2;          // page 1: fld_68025 enabled
        bool review;         // page 2: fld_LineM_review enabled
        bool overwriteBox;   // page 2: fld_6804_overwrite enabled
        bool line35;         // page 2: fld_68040 enabled
    };
    const Case cases[] = {
        // The pensioner: no review, the overwrite box decides line 35.
        {0, false, false, false, false, true, false},
        {0, false, true, false, false, true, true},
        {0, true, true, false, false, true, true},
        // The transferee alone in the return: review and line 35 open, no overwrite box.
        {1, false, false, true, true, false, true},
        {1, false, true, true, true, false, true},
        // The transferee in a coupled return: line 35 comes from the spouse's election.
        {1, true, false, true, true, false, false},
        // Unanswered, or a value no button stands for: not the transferee.
        {-1, false, true, false, false, true, true},
        {7, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " coupled " << c.coupled << " overwrite " << c.overwrite35);
        TaxData_T1032_New form;
        form.fld_IsPensioner.value = c.side;
        form.fld_6804_overwrite = c.overwrite35;
        form.setCoupledReturn(c.coupled);
        Shown shown(form);
        EXPECT_EQ(shown.widget(0, "fld_68025")->isEnabled(), c.line2);
        EXPECT_EQ(shown.widget(1, "fld_LineM_review")->isEnabled(), c.review);
        EXPECT_EQ(shown.widget(1, "fld_6804_overwrite")->isEnabled(), c.overwriteBox);
        EXPECT_EQ(shown.widget(1, "fld_68040")->isEnabled(), c.line35);
    }
}

TEST(T1032Pages, ChoosingASideAndOverwritingTheMonthsShowAtTheNextRefresh)
{
    TaxData_T1032_New form;
    Shown shown(form);
    // A new form: 12 months, not overwritten, so the months cannot be typed.
    EXPECT_EQ(static_cast<DoubleLineEdit*>(shown.widget(0, "fld_68030"))->text(), QStringLiteral("12"));
    EXPECT_FALSE(shown.widget(0, "fld_68030")->isEnabled());
    static_cast<QCheckBox*>(shown.widget(0, "fld_bOverwriteMonth"))->click();
    EXPECT_TRUE(form.fld_bOverwriteMonth.value);
    static_cast<QAbstractButton*>(shown.widget(0, "fld_IsPensioner_1"))->click();
    EXPECT_EQ(form.fld_IsPensioner.value, 1);
    // The return tab refreshes every page after the recalculation the clicks asked for.
    for (BaseTaxPage* p : shown.pages)
        p->GetDataFromDoc();
    EXPECT_TRUE(shown.widget(0, "fld_68030")->isEnabled());
    EXPECT_TRUE(shown.widget(0, "fld_68025")->isEnabled());
    static_cast<QAbstractButton*>(shown.widget(0, "fld_IsPensioner_0"))->click();
    EXPECT_EQ(form.fld_IsPensioner.value, 0);
    shown.page(0)->GetDataFromDoc();
    EXPECT_FALSE(shown.widget(0, "fld_68025")->isEnabled());
    // The repeat of line 35 in the line 36 proportion follows line 35.
    form.fld_68040 = 1234.5;
    shown.page(1)->GetDataFromDoc();
    EXPECT_EQ(static_cast<DoubleLineEdit*>(shown.widget(1, "fld_6804_1"))->text(), QStringLiteral("1,234.50"));
    EXPECT_FALSE(shown.widget(1, "fld_6804_1")->isEnabled());
}

TEST(T1032Pages, LineOneOpensTheField68020WorksheetAndNothingElseOpens)
{
    TaxData_T1032_New form;
    Shown shown(form);
    BaseTaxPage* page = shown.page(0);
    EXPECT_EQ(static_cast<DoubleLineEdit*>(shown.widget(0, "fld_68020"))->lineId(), 68020);
    for (int line : {68025, 0, -1, 68030}) {
        QString title = QStringLiteral("unchanged");
        EXPECT_EQ(page->getWorksheetEditDlg(line, 0, title), nullptr) << line;
        EXPECT_EQ(title, QStringLiteral("unchanged"));
    }
    QString title;
    PpgWizardPage* ws = page->getWorksheetEditDlg(68020, 0, title);
    ASSERT_NE(ws, nullptr);
    EXPECT_EQ(title, QStringLiteral("Field 68020 Worksheet"));
    EXPECT_STREQ(ws->metaObject()->className(), "WST1032F68020_tab1");
    EXPECT_EQ(ws->parent(), page);
    delete ws;
}

TEST(T1032Pages, APageOverAnotherFormBindsAndOpensNothing)
{
    QWidget parent;
    TaxData_RC383 other;
    TaxForm_T1032_New_tab1 page(1, &other, &parent);
    page.syncData();
    EXPECT_TRUE(page.bindings().all().empty());
    QString title;
    EXPECT_EQ(page.getWorksheetEditDlg(68020, 0, title), nullptr);
}

TEST(T2204Page, OnePageNumberedOneWhoseLineSixShowsInBothColumns)
{
    TaxData_T2204_New form;
    Shown shown(form);
    ASSERT_EQ(shown.pages.size(), 1u);
    EXPECT_STREQ(shown.page(0)->metaObject()->className(), "TaxForm_T2204_New_tab2");
    EXPECT_EQ(shown.page(0)->pageNumber(), 1);
    pagetest::PageExpectation want;
    want.objectName = QStringLiteral("TaxForm_T2204_New_tab2");
    const auto kinds = pagetest::checkPage(*shown.page(0), pagetest::fieldsOf(form), want);
    using Kind = PageBindings::Kind;
    // Lines 1, 2, 4 and 5 and the overwrite box are open; the sixteen other amounts are shown.
    const std::map<Kind, int> expected = {{Kind::Amount, 4}, {Kind::Check, 1}, {Kind::ShownAmount, 16}};
    EXPECT_EQ(kinds, expected);
    // Whatever the calculation puts on line 6 shows in the inner and the outer column alike.
    for (double total : {525.5, 0.0, 1077.48}) {
        form.fld_part2_TotalPremium = total;
        shown.page(0)->GetDataFromDoc();
        EXPECT_EQ(static_cast<DoubleLineEdit*>(shown.widget(0, "fld_part2_TotalPremium"))->text(),
                  static_cast<DoubleLineEdit*>(shown.widget(0, "fld_part2_TotalPremium_1"))->text());
    }
    EXPECT_EQ(static_cast<DoubleLineEdit*>(shown.widget(0, "fld_part2_TotalPremium_1"))->text(), QStringLiteral("1,077.48"));
}
