// Share trades into Schedule 3's extra share entries: the import table (rows, the 1 000-row
// cap, append and clear, columns out of range, headers), the refusals that change nothing,
// and the page's button through the import dialog.
#include "BaseTaxPage.h"
#include "Sch3PageFixture.h"
#include "DlgSch3ImportF13200.h"
#include "StructForMoreS3EquityTransaction.h"
#include "Sch3ShareImport.h"
#include "TaxData_Sch3.h"
#include "TaxForm_Sch3_Page2.h"
#include "TestMessages.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::string tradeRows(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += std::to_string(i) + ",Share " + std::to_string(i) + "," + std::to_string(100 * i) + ",50,1\n";
    return text;
}

// Shares, name, proceeds, cost base and outlays in columns 1 to 5.
Sch3ShareImport::Columns allFive() { return {1, 2, 3, 4, 5}; }

void threeEntries(TaxData_Sch3& s)
{
    s.AllocateMoreEquityEntries(3);
    for (int i = 0; i < 3; ++i) {
        s.extraRow(i).fld_name = QStringLiteral("Old %1").arg(i + 1);
        s.extraRow(i).fld_year = "2019";
        s.extraRow(i).fld_disposition = 7.0;
    }
    s.fld_ws_moreentry_num = 3.0;
}

} // namespace

TEST(Sch3ShareImport, RowsBecomeEntriesUpToTheCap)
{
    struct Case {
        int rows, entries;
    };
    for (const Case c : {Case{1000, 1000}, Case{1001, 1000}}) {
        TaxData_Sch3 s;
        int taken = 0;
        EXPECT_EQ(Sch3ShareImport::apply(s, tradeRows(c.rows), allFive(), true, &taken), Sch3ShareImport::Imported);
        EXPECT_EQ(taken, c.entries);
        ASSERT_EQ(s.extraRowCount(), c.entries);
        EXPECT_EQ(s.fld_moreentry_num.value, c.entries);
        EXPECT_EQ(s.fld_ws_moreentry_num.value, double(c.entries));
        const StructForMoreS3EquityTransaction& last = s.extraRow(c.entries - 1);
        EXPECT_EQ(last.fld_num.value, 1000.0);
        EXPECT_EQ(last.fld_name.value, CString("Share 1000"));
        EXPECT_EQ(last.fld_disposition.value, 100000.0);
        EXPECT_EQ(last.fld_costbase.value, 50.0);
        EXPECT_EQ(last.fld_expenses.value, 1.0);
    }
}

// Append 3 + 2 gives 5, the first 3 unchanged; clear 3 + 2 gives 2 new entries.
TEST(Sch3ShareImport, AppendKeepsAndClearReplaces)
{
    TaxData_Sch3 appended;
    threeEntries(appended);
    ASSERT_EQ(Sch3ShareImport::apply(appended, tradeRows(2), allFive(), true), Sch3ShareImport::Imported);
    ASSERT_EQ(appended.extraRowCount(), 5);
    EXPECT_EQ(appended.fld_ws_moreentry_num.value, 5.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(appended.extraRow(i).fld_name.value, CString(QStringLiteral("Old %1").arg(i + 1)));
        EXPECT_EQ(appended.extraRow(i).fld_year.value, CString("2019"));
        EXPECT_EQ(appended.extraRow(i).fld_disposition.value, 7.0);
    }
    EXPECT_EQ(appended.extraRow(4).fld_name.value, CString("Share 2"));

    TaxData_Sch3 cleared;
    threeEntries(cleared);
    ASSERT_EQ(Sch3ShareImport::apply(cleared, tradeRows(2), allFive(), false), Sch3ShareImport::Imported);
    ASSERT_EQ(cleared.extraRowCount(), 2);
    EXPECT_EQ(cleared.fld_ws_moreentry_num.value, 2.0);
    EXPECT_EQ(cleared.extraRow(0).fld_name.value, CString("Share 1"));
    EXPECT_TRUE(cleared.extraRow(0).fld_year.value.IsEmpty());
    EXPECT_TRUE(cleared.extraRow(1).fld_year.value.IsEmpty());
}

// A header line is an entry of its own; columns 0, negative or past a row's end give 0 or an
// empty name; texts that are not numbers give 0; the name is kept whole.
TEST(Sch3ShareImport, HeadersAndColumnsOutOfRange)
{
    TaxData_Sch3 s;
    const std::string longName(45, 'n');
    const std::string text = "Shares,Name,Proceeds\n10,\"Maple, Rail\",abc\n5," + longName + "\n";
    const Sch3ShareImport::Columns c{1, 2, 3, -2, 9};  // cost base negative, outlays past the end
    ASSERT_EQ(Sch3ShareImport::apply(s, text, c, true), Sch3ShareImport::Imported);
    ASSERT_EQ(s.extraRowCount(), 3);
    EXPECT_EQ(s.extraRow(0).fld_name.value, CString("Name"));
    EXPECT_EQ(s.extraRow(0).fld_num.value, 0.0);
    EXPECT_EQ(s.extraRow(1).fld_name.value, CString("Maple, Rail"));
    EXPECT_EQ(s.extraRow(1).fld_num.value, 10.0);
    EXPECT_EQ(s.extraRow(1).fld_disposition.value, 0.0);
    EXPECT_EQ(s.extraRow(2).fld_name.value, CString(longName.c_str()));
    EXPECT_EQ(s.extraRow(2).fld_disposition.value, 0.0);  // the row has two cells
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.extraRow(i).fld_costbase.value, 0.0);
        EXPECT_EQ(s.extraRow(i).fld_expenses.value, 0.0);
    }
    // A file saved by a spreadsheet program starts with a byte-order mark: the first row's
    // first number still reads.
    TaxData_Sch3 marked;
    ASSERT_EQ(Sch3ShareImport::apply(marked, "\xEF\xBB\xBF" + tradeRows(1), allFive(), true), Sch3ShareImport::Imported);
    EXPECT_EQ(marked.extraRow(0).fld_num.value, 1.0);
    EXPECT_EQ(Sch3ShareImport::columnOf("3"), 3);
    EXPECT_EQ(Sch3ShareImport::columnOf("x"), 0);
    EXPECT_EQ(Sch3ShareImport::columnOf(""), 0);
    EXPECT_EQ(Sch3ShareImport::columnOf("-1"), -1);
}

// A file that yields no rows is refused in both modes, and so are entries beyond 10 000 with
// the appended ones: the entries and both counts stay.
TEST(Sch3ShareImport, RefusalsChangeNothing)
{
    for (bool append : {true, false}) {
        TaxData_Sch3 s;
        threeEntries(s);
        s.fld_ws_moreentry_num = 8.0;
        EXPECT_EQ(Sch3ShareImport::apply(s, "\n\r\n\n", allFive(), append), Sch3ShareImport::NoRows);
        ASSERT_EQ(s.extraRowCount(), 3);
        EXPECT_EQ(s.extraRow(2).fld_name.value, CString("Old 3"));
        EXPECT_EQ(s.fld_ws_moreentry_num.value, 8.0);
    }
    TaxData_Sch3 s;
    s.AllocateMoreEquityEntries(9999);
    s.fld_ws_moreentry_num = 9999.0;
    EXPECT_EQ(Sch3ShareImport::apply(s, tradeRows(2), allFive(), true), Sch3ShareImport::TooManyEntries);
    EXPECT_EQ(s.extraRowCount(), 9999);
    EXPECT_EQ(s.fld_ws_moreentry_num.value, 9999.0);
    EXPECT_EQ(Sch3ShareImport::apply(s, tradeRows(1), allFive(), true), Sch3ShareImport::Imported);
    EXPECT_EQ(s.extraRowCount(), 10000);
}

namespace {

class ImportButton : public Sch3PageFixture {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString file = dir.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }

    // Fills the import dialog as a user does once it shows, and presses OK (or Cancel).
    void importThrough(const QString& file, bool append, bool ok = true)
    {
        QTimer::singleShot(0, [=] {
            auto* d = qobject_cast<DlgSch3ImportF13200*>(QApplication::activeModalWidget());
            if (!d)
                return;
            d->findChild<QLineEdit*>("edtCSVFileInput")->setText(file);
            d->findChild<QLineEdit*>("edtNumShares")->setText("1");
            d->findChild<QLineEdit*>("edtNameShares")->setText("2");
            d->findChild<QLineEdit*>("edtDisposition")->setText("3");
            d->findChild<QLineEdit*>("edtCostbase")->setText("4");
            d->findChild<QLineEdit*>("edtExpense")->setText("5");
            d->findChild<QRadioButton*>(append ? "rdoAppend" : "rdoClearAll")->setChecked(true);
            auto* box = d->findChild<QDialogButtonBox*>("buttonBox");
            box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        calcs = 0;
        page->findChild<QPushButton*>("btnImportEntries")->click();
    }

    QTemporaryDir dir;
};

} // namespace

// Through the page: a file of 2 trades appended to 3 entries gives 5, the page shows 5 and the
// return is recalculated; the schedule takes the proceeds: 3 x 7 + 100 + 200 = 321.
TEST_F(ImportButton, ImportsThroughTheDialog)
{
    threeEntries(s);
    const QString file = write("trades.csv", "1,Alder,100,50,1\r\n2,Birch,200,50,1\r\n");
    importThrough(file, true);
    EXPECT_TRUE(TestMessages::seen().empty());
    ASSERT_EQ(s.extraRowCount(), 5);
    EXPECT_EQ(s.extraRow(3).fld_name.value, CString("Alder"));
    EXPECT_EQ(page->findChild<QLineEdit*>("fld_ws_moreentry_num")->text(), QStringLiteral("5"));
    EXPECT_GE(calcs, 1);
    s.CalculateBeforeLine193();
    EXPECT_DOUBLE_EQ(s.fld_13199.value, 321.0);

    // Cancel changes nothing and recalculates nothing.
    importThrough(file, false, false);
    EXPECT_EQ(s.extraRowCount(), 5);
    EXPECT_EQ(calcs, 0);
}

TEST_F(ImportButton, MissingUnreadableOrEmptyFilesAreRefused)
{
    threeEntries(s);
    struct Case {
        QString file;
        const char* message;
    };
    const Case cases[] = {
        {dir.filePath("none.csv"), "Selected import file doesn't exist!"},
        {QString(), "Selected import file doesn't exist!"},
        // Beyond the 4 MiB the import reads.
        {write("huge.csv", QByteArray(4 * 1024 * 1024 + 1, '1')), "Selected import file CANNOT be read!"},
        {write("blank.csv", "\n\n"), "The selected file holds no rows to import; the extra entries stay as they were."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TestMessages::clear();
        importThrough(c.file, false);
        ASSERT_EQ(TestMessages::seen().size(), 1u);
        EXPECT_EQ(TestMessages::seen()[0].text, c.message);
        EXPECT_EQ(TestMessages::seen()[0].title, "Error");
        EXPECT_EQ(s.extraRowCount(), 3);
        EXPECT_EQ(s.extraRow(0).fld_name.value, CString("Old 1"));
        EXPECT_EQ(calcs, 0);
    }
}
