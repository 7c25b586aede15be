// The employment expenses statement in a return tab, as a user meets it: its tree entry, its
// two pages, and an edit that recalculates the return and refreshes the pages.
#include "FolderView.h"
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "TaxData_T777New.h"
#include <QDir>
#include <QWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidgetItem>

namespace {

struct EmploymentExpensesTab : tabtest::TabFixture {
    // The owing return with a statement claiming 100 of accounting fees.
    QStringList withStatement() const
    {
        return tabtest::owingReturn() + QStringList{QStringLiteral("--set"), QStringLiteral("59:fld_1=100")};
    }
};

} // namespace

TEST_F(EmploymentExpensesTab, AnEditOnTheStatementRecalculatesTheReturnAndRefreshesItsPages)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25"), withStatement()));
    ASSERT_TRUE(tab);
    tab->GoToForm(59);
    auto* statement = dynamic_cast<TaxData_T777New*>(tab->ShownForm());
    ASSERT_NE(statement, nullptr);
    // The tree shows the statement by its title, with no name of its own.
    QTreeWidgetItem* item = tab->Tree()->currentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), QStringLiteral("T777 Statement of Employment Expenses"));
    auto* pageTabs = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
    ASSERT_EQ(pageTabs->count(), 2);
    EXPECT_EQ(tab->Pages().size(), 2);

    // Line 9 of 1500 is cut to the 1000 limit: line 17 100 + 1000 = 1100, and line 22900 with it.
    DoubleLineEdit* tools = tabtest::amountEntry(tab, QStringLiteral("fld_1770"));
    ASSERT_TRUE(tools);
    tabtest::typeAmount(tools, QStringLiteral("1500"));
    EXPECT_EQ(statement->fld_1770.value, 1000.0);
    EXPECT_EQ(tools->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_9368"))->text(), QStringLiteral("1,100.00"));
    const TaxData_T1New* t1 = tab->ReturnData()->GetCurrentTaxData()->GetT1();
    EXPECT_EQ(t1->fld_229.value, 1100.0);
    EXPECT_TRUE(window->ReturnSummaryText().contains(QLatin1String("[Net Income]=58900.00")))
        << window->ReturnSummaryText().toStdString();
    EXPECT_TRUE(tab->IsChanged());

    // Page 2: a class 8 addition of 2000 with the half-year rule gives CCA 200 on line 13.
    pageTabs->setCurrentIndex(1);
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_partA_3_1")), QStringLiteral("2000"));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_partA_9_1"))->text(), QStringLiteral("200.00"));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_1777"))->text(), QStringLiteral("200.00"));
    EXPECT_EQ(t1->fld_229.value, 1300.0);

    // Saved and opened again, the statement keeps what was typed.
    QString saved;
    ASSERT_EQ(tab->SaveToFile(saved, false), 0);
    int error = 0;
    std::unique_ptr<ReturnFileData> reread(ReadReturnFile(saved, error));
    ASSERT_EQ(error, 0);
    auto* again =
        dynamic_cast<TaxData_T777New*>(reread->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(59, 0, false));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->areaA[0].additions.value, 2000.0);
    EXPECT_EQ(again->fld_1770.value, 1000.0);
    reread->FreeData();
}

// The window with each page of the statement, into BRINDLE_SCREENSHOT_DIR when set.
TEST_F(EmploymentExpensesTab, ScreenshotsOfTheStatementsPages)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25"), withStatement()));
    ASSERT_TRUE(tab);
    tab->GoToForm(59);
    window->setGeometry(20, 60, 1270, 760);
    window->show();
    ASSERT_TRUE(shelltest::waitUntil(
        [this] { return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed(); }));
    auto* pageTabs = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
    const QString folder = QString::fromLocal8Bit(qgetenv("BRINDLE_SCREENSHOT_DIR"));
    const bool windowSystem = QGuiApplication::platformName() != QLatin1String("offscreen");
    for (int i = 0; i < pageTabs->count(); ++i) {
        pageTabs->setCurrentIndex(i);
        shelltest::waitUntil([] { return false; }, 200);
        const QPixmap picture = windowSystem ? window->screen()->grabWindow(window->winId()) : window->grab();
        ASSERT_FALSE(picture.isNull());
        if (!folder.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(folder));
            EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("t777-tab-page%1.png").arg(i + 1))));
        }
    }
    window->hide();
}
