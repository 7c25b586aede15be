// Schedule 3's extra share entries: the page button that sizes the list (asking before it
// drops entries, refusing counts beyond its bound), the table dialog and its model.
#include "BaseTaxPage.h"
#include "Sch3PageFixture.h"
#include "DlgSch3ExtraShares.h"
#include "PageTestSupport.h"
#include "StructForMoreS3EquityTransaction.h"
#include "TaxData_Sch3.h"
#include "TaxForm_Sch3_Page2.h"
#include "TblMdlSch3ExtraShares.h"
#include "TestMessages.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

class ExtraShares : public Sch3PageFixture {
protected:
    void withEntries(int n)
    {
        s.AllocateMoreEquityEntries(n);
        for (int i = 0; i < n; ++i) {
            s.extraRow(i).fld_name = QStringLiteral("Share %1").arg(i + 1);
            s.extraRow(i).fld_disposition = 100.0 * (i + 1);
        }
        s.fld_ws_moreentry_num = n;
    }

    // Types the count and presses the button; the table, when it shows, is looked at and closed.
    void press(const QString& count)
    {
        shownRows = -1;
        QTimer::singleShot(0, [this] {
            if (auto* d = qobject_cast<DlgSch3ExtraShares*>(QApplication::activeModalWidget())) {
                shownRows = d->findChild<QTableView*>("tblExtraShares")->model()->rowCount();
                title = d->windowTitle();
                d->reject();  // Escape: the edits stay all the same
            }
        });
        pagetest::typeInto(page->findChild<QLineEdit*>("fld_ws_moreentry_num"), count);
        calcs = 0;
        page->findChild<QPushButton*>("btnChangeExtraEntries")->click();
    }

    int shownRows = -1;
    QString title;
};

} // namespace

// 3 entries and 5 typed: no question, the table with 5 rows; the new ones blank.
TEST_F(ExtraShares, GrowingKeepsTheEntriesAndAddsBlankOnes)
{
    withEntries(3);
    press("5");
    EXPECT_TRUE(TestMessages::seen().empty());
    EXPECT_EQ(shownRows, 5);
    EXPECT_EQ(title, QStringLiteral("More Shares/Mutual Funds"));
    ASSERT_EQ(s.extraRowCount(), 5);
    EXPECT_EQ(s.fld_moreentry_num.value, 5);
    EXPECT_EQ(s.extraRow(2).fld_name.value, CString("Share 3"));
    EXPECT_EQ(s.extraRow(2).fld_disposition.value, 300.0);
    TblMdlSch3ExtraShares model(&s, nullptr);
    EXPECT_EQ(model.data(model.index(3, 0), Qt::DisplayRole).toString(), QStringLiteral("4"));
    for (int c : {1, 4, 5, 6, 7})
        EXPECT_EQ(model.data(model.index(4, c), Qt::DisplayRole).toString(), QStringLiteral("0.00"));
    EXPECT_EQ(model.data(model.index(4, 2), Qt::DisplayRole).toString(), QString());
    EXPECT_GE(calcs, 1);

    // The same number again opens the table over the entries as they are.
    press("5");
    EXPECT_EQ(shownRows, 5);
    EXPECT_EQ(s.extraRow(0).fld_name.value, CString("Share 1"));
}

// 4 entries and -3 typed: the question; No puts the number back to 4 and keeps everything,
// with no table and no recalculation; Yes removes all four and recalculates.
TEST_F(ExtraShares, DroppingEntriesIsAskedFirst)
{
    withEntries(4);
    TestMessages::queueAnswer(false);
    press("-3");
    ASSERT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(TestMessages::seen()[0].text, "Please click 'Yes' to confirm deleting some extra share entries?");
    EXPECT_EQ(TestMessages::seen()[0].title, "Extra Shares");
    EXPECT_EQ(s.extraRowCount(), 4);
    EXPECT_EQ(s.fld_ws_moreentry_num.value, 4.0);
    EXPECT_EQ(shownRows, -1);
    EXPECT_EQ(calcs, 0);

    TestMessages::queueAnswer(true);
    press("-3");
    EXPECT_EQ(s.extraRowCount(), 0);
    EXPECT_EQ(s.fld_moreentry_num.value, 0);
    EXPECT_EQ(s.fld_ws_moreentry_num.value, 0.0);
    EXPECT_EQ(s.MoreS3EquityTransaction, nullptr);
    EXPECT_EQ(shownRows, -1);
    EXPECT_GE(calcs, 1);

    // With no entries, -3 asks nothing: the number becomes 0.
    TestMessages::clear();
    press("-3");
    EXPECT_TRUE(TestMessages::seen().empty());
    EXPECT_EQ(s.fld_ws_moreentry_num.value, 0.0);

    // Shrinking with Yes keeps the leading entries: 5 then 2.
    withEntries(5);
    TestMessages::queueAnswer(true);
    press("2");
    EXPECT_EQ(shownRows, 2);
    ASSERT_EQ(s.extraRowCount(), 2);
    EXPECT_EQ(s.extraRow(1).fld_name.value, CString("Share 2"));
}

// Beyond 10 000 entries, or not a number, the count is refused with a message and the
// entries stay; 2.9 makes 2.
TEST_F(ExtraShares, CountsBeyondTheBoundAreRefused)
{
    withEntries(3);
    press("10001");
    ASSERT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(TestMessages::seen()[0].text,
              "At most 10000 extra share entries can be entered; the entries stay as they were.");
    EXPECT_EQ(s.extraRowCount(), 3);
    EXPECT_EQ(s.fld_ws_moreentry_num.value, 3.0);
    EXPECT_EQ(shownRows, -1);
    EXPECT_EQ(calcs, 0);

    s.fld_ws_moreentry_num = std::numeric_limits<double>::quiet_NaN();
    page->GetDataFromDoc();
    TestMessages::clear();
    calcs = 0;
    page->onViewExtraShares();
    EXPECT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(s.extraRowCount(), 3);

    s.FreeMoreEquityEntries();
    page->GetDataFromDoc();
    press("2.9");
    EXPECT_EQ(s.extraRowCount(), 2);
}

// The model: two-decimal amounts without separators, live edits that recalculate the gain,
// columns 0 and 7 read-only, the headers; a text that is not a number stores 0.
TEST(ExtraSharesModel, ShowsAndEditsTheEntries)
{
    TaxData_Sch3 s;
    s.AllocateMoreEquityEntries(2);
    s.extraRow(0).fld_disposition = 1234.5;
    s.extraRow(0).fld_costbase = -20.0;
    s.extraRow(0).fld_num = 100.0;
    TblMdlSch3ExtraShares m(&s, nullptr);
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.columnCount(), 8);
    EXPECT_EQ(m.data(m.index(0, 4), Qt::DisplayRole).toString(), QStringLiteral("1234.50"));
    EXPECT_EQ(m.data(m.index(0, 5), Qt::EditRole).toString(), QStringLiteral("-20.00"));
    EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("100.00"));
    EXPECT_FALSE(m.data(m.index(0, 4), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(m.data(m.index(2, 4), Qt::DisplayRole).isValid());

    int changed = 0;
    QObject::connect(&m, &QAbstractItemModel::dataChanged, [&changed] { ++changed; });
    // 1 000 - 600 - 10 = 390.
    EXPECT_TRUE(m.setData(m.index(1, 4), QStringLiteral("1000"), Qt::EditRole));
    EXPECT_TRUE(m.setData(m.index(1, 5), QStringLiteral("600"), Qt::EditRole));
    EXPECT_TRUE(m.setData(m.index(1, 6), QStringLiteral("10"), Qt::EditRole));
    EXPECT_EQ(m.data(m.index(1, 7), Qt::DisplayRole).toString(), QStringLiteral("390.00"));
    EXPECT_EQ(changed, 3);
    // Section 132 at 100 %: 1 234.5 + 1 000 of proceeds in line 13199.
    EXPECT_DOUBLE_EQ(s.fld_13199.value, 2234.5);

    const QString longName(45, QLatin1Char('x'));
    EXPECT_TRUE(m.setData(m.index(1, 2), longName, Qt::EditRole));
    EXPECT_EQ(QString(s.extraRow(1).fld_name.value), longName);
    EXPECT_TRUE(m.setData(m.index(1, 4), QStringLiteral("1,250.00"), Qt::EditRole));
    EXPECT_EQ(s.extraRow(1).fld_disposition.value, 0.0);
    EXPECT_TRUE(m.setData(m.index(1, 4), QStringLiteral("1250.5"), Qt::EditRole));
    EXPECT_EQ(s.extraRow(1).fld_disposition.value, 1250.5);

    EXPECT_FALSE(m.setData(m.index(1, 0), QStringLiteral("9"), Qt::EditRole));
    EXPECT_FALSE(m.setData(m.index(1, 7), QStringLiteral("9"), Qt::EditRole));
    EXPECT_FALSE(m.setData(m.index(1, 4), QStringLiteral("9"), Qt::DisplayRole));
    EXPECT_FALSE(m.setData(m.index(5, 4), QStringLiteral("9"), Qt::EditRole));
    EXPECT_FALSE(m.flags(m.index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(m.flags(m.index(0, 7)).testFlag(Qt::ItemIsEditable));
    for (int c = 1; c <= 6; ++c)
        EXPECT_TRUE(m.flags(m.index(0, c)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(m.headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Net Gain (Loss)"));
    EXPECT_FALSE(m.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
}
