// The return tab over real returns: pages, the edit road, the person selector, styles.
#include "FolderView.h"
#include "FormReturnTestSupport.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "ReturnTabStyles.h"
#include "ScrollTaxForm.h"
#include "TaxData_T1New.h"
#include "TreeItem.h"
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QWindow>

using tabtest::TabFixture;

namespace {
QStringList pageTitles(const QTabWidget* tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// The summary of the same file calculated without any page: read, one amount set on the
// return form, calculated.
QString summaryWithAmount(const QString& file, double fld121)
{
    int error = 0;
    std::unique_ptr<ReturnFileData> data(ReadReturnFile(file, error));
    if (!data || error != 0)
        return QStringLiteral("read error %1").arg(error);
    data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_121 = fld121;
    data->Calculate(-1, nullptr);
    const QString summary = QString(data->GetSummaryText());
    data->FreeData();
    return summary;
}

struct FormReturnTest : TabFixture {};
} // namespace

TEST_F(FormReturnTest, AnOpenedNonResidentReturnShowsItsReturnFormAndResult)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25")));
    ASSERT_TRUE(tab);
    auto* pages = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
    EXPECT_EQ(pageTitles(pages), (QStringList{"Identification", "Total Income", "Net/Taxable Income", "Federal Credit",
                                              "Federal Tax", "Refund/Due"}));
    for (int i = 0; i < pages->count(); ++i) {
        auto* wrapper = qobject_cast<ScrollTaxForm*>(pages->widget(i));
        ASSERT_TRUE(wrapper && wrapper->getCtntWgt()) << i;
        EXPECT_EQ(pages->tabToolTip(i), pages->tabText(i));
        EXPECT_EQ(wrapper->bkColor(), QStringLiteral("#d0f1ff"));
    }
    EXPECT_EQ(tabtest::labelText(tab, "lblFormDesc"), QString::fromUtf8(GlobalTables::formCaption(1)));
    EXPECT_EQ(window->ReturnSummaryText(), QLatin1String(tabtest::kOwingSummary));
    EXPECT_EQ(tabtest::labelText(tab, "lblResultLine1"), QLatin1String(tabtest::kOwingResultLine));
    EXPECT_EQ(tabtest::labelText(tab, "lblResultLine2"), QString());
    EXPECT_EQ(tabtest::labelText(tab, "lblResultLine3"), QString());
    // Line 26000 on its page.
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_260"))->text(), QStringLiteral("60,000.00"));

    auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
    ASSERT_EQ(persons->count(), 1);
    EXPECT_EQ(persons->itemData(0).toInt(), ReturnFileData::kPerson1);
    EXPECT_FALSE(tab->IsChanged());
    EXPECT_EQ(statusText(), QStringLiteral("File read successfully"));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Brindlewharf 2025 (Special) - ") + QDir::toNativeSeparators(path("ann.r25")));
}

TEST_F(FormReturnTest, AnEditRecalculatesTheWholeReturnAndRefreshesPagesAndResultLines)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"));
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    const QList<BaseTaxPage*> pagesBefore = tab->Pages();
    auto* pageTabs = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
    pageTabs->setCurrentIndex(1);

    DoubleLineEdit* interest = tabtest::amountEntry(tab, QStringLiteral("fld_121"));
    ASSERT_TRUE(interest);
    tabtest::typeAmount(interest, QStringLiteral("10000"));

    // The same figures as the calculation of the return without pages.
    const QString expected = summaryWithAmount(file, 10000.0);
    ASSERT_TRUE(expected.contains(QLatin1String("[Taxable Income]=70000.00"))) << expected.toStdString();
    EXPECT_EQ(window->ReturnSummaryText(), expected);
    EXPECT_NE(window->ReturnSummaryText(), QLatin1String(tabtest::kOwingSummary));
    // Line 26000 on another page of the form and the balance in the result line follow.
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_260"))->text(), QStringLiteral("70,000.00"));
    const QString balance = expected.mid(expected.indexOf(QLatin1String("[Balance Due]=")) + 14);
    EXPECT_EQ(tabtest::labelText(tab, "lblResultLine1"), QStringLiteral("Ann [Bal. Due: %1]").arg(balance));
    // The pages and the current page stay.
    EXPECT_EQ(tab->Pages(), pagesBefore);
    EXPECT_EQ(pageTabs->currentIndex(), 1);
    EXPECT_TRUE(tab->IsChanged());
}

TEST_F(FormReturnTest, CommittingWritesBackAnEntryThatWasTypedButNotFinished)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"));
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"))->setCurrentIndex(1);
    DoubleLineEdit* interest = tabtest::amountEntry(tab, QStringLiteral("fld_121"));
    tabtest::typeText(interest, QStringLiteral("10000"));
    tab->CommitCurrentPage();
    EXPECT_EQ(window->ReturnSummaryText(), summaryWithAmount(file, 10000.0));
}

TEST_F(FormReturnTest, ChoosingTheShownFormAgainKeepsItsPagesAndAFontChangeRebuildsThem)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25")));
    ASSERT_TRUE(tab);
    auto* pageTabs = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
    pageTabs->setCurrentIndex(2);
    const QList<BaseTaxPage*> before = tab->Pages();

    FolderView* tree = tab->Tree();
    TreeItem* shown = nullptr;
    for (int i = 0; i < tree->FormSection()->childCount(); ++i) {
        auto* item = static_cast<TreeItem*>(tree->FormSection()->child(i));
        if (item->GetEntry() && item->GetEntry()->pForm == tab->ShownForm())
            shown = item;
    }
    ASSERT_TRUE(shown);
    tree->setCurrentItem(shown);
    EXPECT_EQ(tree->SelectedItem(), shown);
    EXPECT_EQ(tab->Pages(), before);
    EXPECT_EQ(pageTabs->currentIndex(), 2);

    tab->SetFontSize(16);
    EXPECT_NE(tab->Pages(), before);
    EXPECT_EQ(tab->Pages().size(), 6);
    EXPECT_EQ(pageTabs->currentIndex(), 0);
    // The pages at their scale: 16 x 2/3 = 10.67, shown at 11 points.
    EXPECT_TRUE(tab->Pages().first()->styleSheet().contains(QLatin1String("font-size: 11pt")));
    EXPECT_TRUE(tree->styleSheet().contains(QLatin1String("font-size: 16pt")));
    // The tab bar keeps its own size.
    EXPECT_TRUE(pageTabs->styleSheet().contains(QLatin1String("font-size: 8pt")));
}

TEST_F(FormReturnTest, TheStartSectionShowsAHelpPageAndClearsTheShownForm)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25")));
    ASSERT_TRUE(tab);
    tab->Tree()->setCurrentItem(tab->Tree()->StartSection());
    auto* pageTabs = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
    EXPECT_EQ(pageTabs->count(), 1);
    EXPECT_EQ(pageTabs->tabText(0), QStringLiteral("Quick Help"));
    EXPECT_EQ(tab->ShownForm(), nullptr);
    EXPECT_TRUE(tab->Pages().isEmpty());
    // Committing with no form shown does nothing, and choosing a form shows it again.
    tab->CommitCurrentPage();
    tab->Tree()->SelectEntry(FolderView::kCategoryForm, 0);
    EXPECT_EQ(tab->Pages().size(), 6);
}

TEST_F(FormReturnTest, TheTreePaneWidthIsNeverLostToAStoredWidthThatDoesNotFit)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25")));
    ASSERT_TRUE(tab);
    auto* splitter = shelltest::child<QSplitter>(tab, QStringLiteral("splitter"));
    splitter->resize(900, 600);
    splitter->setSizes({300, 600});
    const int total = splitter->sizes()[0] + splitter->sizes()[1];
    ASSERT_GT(total, 270);

    struct Case {
        int stored;
        int expected;
    };
    const Case cases[] = {{5, 270}, {total + 100, 270}, {150, 150}};
    for (const Case& c : cases) {
        tab->ApplyLeftPaneSize(c.stored);
        EXPECT_EQ(splitter->sizes()[0], c.expected) << c.stored;
    }
    // Hiding and showing the tree pane.
    EXPECT_FALSE(tab->ToggleMaximizeView());
    EXPECT_LE(splitter->sizes()[0], 10);
    EXPECT_TRUE(tab->ToggleMaximizeView());
    EXPECT_EQ(splitter->sizes()[0], 270);
    tab->SaveLeftPaneSize();
    EXPECT_EQ(QString(shell.config.m_LeftPaneSize), QStringLiteral("270"));
}

TEST(ReturnTabStyles, TheBackgroundPicksTheLightOrDarkSet)
{
    struct Case {
        const char* background;
        bool dark;
        const char* paneBackground;
    };
    const Case cases[] = {
        {"#d0f1ff", false, "#d0f1ff"},
        {"#202020", true, "#202020"},
        {"", false, "#FFFFFF"},
        {"nonsense", false, "nonsense"},
    };
    for (const Case& c : cases) {
        const QString background = QLatin1String(c.background);
        EXPECT_EQ(ReturnTabStyles::IsDark(background), c.dark) << c.background;
        const QString text = c.dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
        const QString tree = ReturnTabStyles::TreeStyleSheet(background, 12, c.dark);
        EXPECT_TRUE(tree.startsWith(QStringLiteral("QTreeWidget {color: %1;background-color: %2;font-size: 12pt;")
                                        .arg(text, background)))
            << c.background;
        EXPECT_TRUE(ReturnTabStyles::PageStyleSheet(12, c.dark)
                        .startsWith(QStringLiteral("QWidget {color: %1;font-size: 12pt;").arg(text)));
        const QString tab = ReturnTabStyles::TabStyleSheet(background, c.dark);
        EXPECT_TRUE(tab.contains(QStringLiteral("QTabWidget::pane {border-top: 1px solid %1;background: %2;")
                                     .arg(c.dark ? "#404040" : "#3C7EBB", c.paneBackground)))
            << tab.toStdString();
        EXPECT_TRUE(tab.contains(QStringLiteral("QTabBar::tab {background: %1;").arg(c.dark ? "#252526" : "#E8F0FE")));
        EXPECT_FALSE(tab.contains(QLatin1Char('%')));
    }
    // Exactly the lightness of 128 counts as light for the page colours.
    QColor grey;
    grey.setHsl(0, 0, 128);
    EXPECT_FALSE(ReturnTabStyles::IsDark(grey.name()));
}

TEST_F(FormReturnTest, ANewBackgroundRecoloursTabTreeAndPagesWithoutRebuildingThem)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25")));
    ASSERT_TRUE(tab);
    auto* pageTabs = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
    pageTabs->setCurrentIndex(3);
    const QList<BaseTaxPage*> before = tab->Pages();
    shell.config.m_BKColor = "#202020";
    tab->ApplyStyles();
    EXPECT_EQ(tab->Pages(), before);
    EXPECT_EQ(pageTabs->currentIndex(), 3);
    EXPECT_TRUE(tab->Tree()->styleSheet().startsWith(QLatin1String("QTreeWidget {color: #FFFFFF;background-color: "
                                                                    "#202020;")));
    EXPECT_TRUE(before.first()->styleSheet().startsWith(QLatin1String("QWidget {color: #FFFFFF;")));
    EXPECT_EQ(qobject_cast<ScrollTaxForm*>(pageTabs->widget(0))->bkColor(), QStringLiteral("#202020"));
    EXPECT_TRUE(shelltest::child<QFrame>(tab, QStringLiteral("frame"))->styleSheet().contains(QLatin1String("#252526")));
}

// An open return as the user sees it. With BRINDLE_SCREENSHOT_DIR set the picture is written
// there (run under Xvfb with QT_QPA_PLATFORM=xcb for a picture of the real window system).
TEST_F(FormReturnTest, ScreenshotOfAnOpenReturn)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25")));
    ASSERT_TRUE(tab);
    shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"))->setCurrentIndex(1);
    window->setGeometry(20, 60, 1270, 760);
    window->show();
    ASSERT_TRUE(shelltest::waitUntil(
        [this] { return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed(); }));
    shelltest::waitUntil([] { return false; }, 300);

    const bool windowSystem = QGuiApplication::platformName() != QLatin1String("offscreen");
    const QPixmap picture = windowSystem ? window->screen()->grabWindow(window->winId()) : window->grab();
    ASSERT_FALSE(picture.isNull());
    const QImage image = picture.toImage();
    EXPECT_NE(image.pixel(5, 5), image.pixel(image.width() / 2, image.height() / 2));
    const QString folder = QString::fromLocal8Bit(qgetenv("BRINDLE_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("return-tab.png"))));
    }
    window->hide();
}

TEST_F(FormReturnTest, ThePersonSelectorSwitchesTreeAndPagesAndRemembersEachPersonsPlace)
{
    const QString file = makeReturn(
        QStringLiteral("couple.r25"),
        {"new", "--juris", "14", "--spouse-juris", "14", "--set", "fld_FirstName=Ann", "--set", "fld_177=2", "--set",
         "fld_ws_101=60000", "--set2", "fld_FirstName=Bob", "--set2", "fld_177=2"});
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    ReturnFileData* data = tab->ReturnData();
    ASSERT_TRUE(data->IsCoupled());
    auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
    ASSERT_EQ(persons->count(), 2);
    EXPECT_EQ(persons->itemData(1).toInt(), ReturnFileData::kPerson2);
    EXPECT_TRUE(tabtest::labelText(tab, "lblResultLine1").startsWith(QLatin1String("Ann [Bal. Due: ")));
    EXPECT_TRUE(tabtest::labelText(tab, "lblResultLine2").startsWith(QLatin1String("Bob [")));
    EXPECT_TRUE(tabtest::labelText(tab, "lblResultLine3").startsWith(QLatin1String("Family [Bal. Due: ")));

    FolderView* tree = tab->Tree();
    ASSERT_GE(tree->FormSection()->childCount(), 2);
    auto* second = static_cast<TreeItem*>(tree->FormSection()->child(1));
    const int secondId = second->GetEntry()->nInstance;
    tree->setCurrentItem(second);
    const QString line1 = tabtest::labelText(tab, "lblResultLine1");

    persons->setCurrentIndex(1);
    EXPECT_EQ(data->GetCurrentIndex(), ReturnFileData::kPerson2);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    auto* first = static_cast<TreeItem*>(tree->FormSection()->child(0));
    EXPECT_EQ(first->GetEntry(), spouse->FindEntryOfForm(first->GetEntry()->pForm));
    // A person never looked at starts at the first form.
    EXPECT_EQ(tree->SelectedItem(), first);
    EXPECT_EQ(tab->ShownForm(), first->GetEntry()->pForm);
    EXPECT_EQ(window->ReturnSummaryText(), QString(spouse->GetSummaryText()));
    // The result lines show both persons whoever is shown.
    EXPECT_EQ(tabtest::labelText(tab, "lblResultLine1"), line1);

    persons->setCurrentIndex(0);
    EXPECT_EQ(data->GetCurrentIndex(), ReturnFileData::kPerson1);
    ASSERT_TRUE(tree->SelectedItem());
    EXPECT_EQ(tree->SelectedItem()->GetEntry()->nInstance, secondId);
}
