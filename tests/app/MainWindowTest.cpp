#include "DlgMsgWithLink.h"
#include "MainWindowTestSupport.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>

using shelltest::FakeReturnTab;
using shelltest::RecordingMainWindow;
using shelltest::seenTexts;
using shelltest::Shell;

namespace {
const char* const kReturnBoundActions[] = {
    "actionSave_Return",
    "actionClose_Return",
    "actionDe_Couple_Return_1to2",
    "actionSet_Return_for_ReFile",
    "actionAdd_T3_slip",
    "actionAdd_T4_slip",
    "actionAdd_T5_slip",
    "actionShare_Form_to_Spouse",
    "actionAdd_a_Tax_Form",
    "actionAdd_a_tax_note",
    "actionArrange_Order_of_Tax_Forms",
    "actionTax_Planning",
    "actionOptimize",
    "actionValidate_Return",
    "actionGenerate_Print_pdf_Files",
    "actionInternetFiling",
    "actionSubmit_PAD_Pre_authorized_Debit",
    "actionSend_T183_for_E_Signature",
    "actionSend_RC71_for_E_Signature",
    "actionSend_Return_File_to_Corvantis",
};

const QString kMaximumReturns = QStringLiteral(
    "Maximum number of returns are opened already. Please click 'Close' button on top to close a return first!");

bool isReturnBound(const QString& name)
{
    for (const char* n : kReturnBoundActions)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// Every action of the menus, by object name.
QList<QAction*> menuActions(MainWindow& w)
{
    QList<QAction*> actions;
    for (QAction* a : w.findChildren<QAction*>())
        if (a->objectName().startsWith(QLatin1String("action")) && !qobject_cast<ActionShowReturn*>(a))
            actions << a;
    return actions;
}

struct MainWindowTest : ::testing::Test {
    Shell shell;
    std::unique_ptr<RecordingMainWindow> window;

    void SetUp() override
    {
        AppTitle = QStringLiteral("Brindlewharf 2025");
        window = std::make_unique<RecordingMainWindow>(*shell.context);
    }

    FakeReturnTab* addTab(const QString& name)
    {
        auto* tab = new FakeReturnTab(name, window.get(), window->OpenReturns() + 1);
        window->AddReturnTab(tab);
        return tab;
    }

    QAction* action(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
};
} // namespace

TEST_F(MainWindowTest, TheStartPageShowsTheReleaseDateAndDisablesExactlyTheReturnCommands)
{
    EXPECT_EQ(shelltest::child<QStackedWidget>(window.get(), "stackedWidget")->currentWidget(), window->StartPage());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brindlewharf 2025 (Special) - Release date: 2026-03-03"));
    EXPECT_EQ(window->ReturnSummaryText(), QString());

    const QList<QAction*> actions = menuActions(*window);
    // 69 commands, "File E-Auth (T1013) Online" beside the other form filings and the log
    // file's send command beside the return file's.
    EXPECT_EQ(actions.size(), 71);
    int disabled = 0;
    for (QAction* a : actions) {
        EXPECT_EQ(a->isEnabled(), !isReturnBound(a->objectName())) << a->objectName().toStdString();
        disabled += a->isEnabled() ? 0 : 1;
    }
    EXPECT_EQ(disabled, 20);
}

TEST_F(MainWindowTest, AReturnTabEnablesTheReturnCommandsAndTheWindowsMenuSwitchesPages)
{
    FakeReturnTab* first = addTab(QStringLiteral("/r/ann.r25"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brindlewharf 2025 (Special) - /r/ann.r25"));
    EXPECT_EQ(window->ReturnSummaryText(), QStringLiteral("summary of /r/ann.r25"));
    for (QAction* a : menuActions(*window))
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

    addTab(QStringLiteral("Untitled (unsaved)"));
    EXPECT_EQ(window->OpenReturns(), 2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brindlewharf 2025 (Special) - Untitled (unsaved)"));

    shelltest::child<QAction>(window.get(), "actionWelcome")->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brindlewharf 2025 (Special) - Release date: 2026-03-03"));
    for (const char* name : kReturnBoundActions)
        EXPECT_FALSE(action(name)->isEnabled()) << name;

    // The Windows menu lists Welcome and one entry per return, in the order they were added.
    const QList<QAction*> entries = shelltest::child<QMenu>(window.get(), "menuWindows")->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[1]->text(), QStringLiteral("Return 1 - /r/ann.r25"));
    EXPECT_EQ(entries[2]->text(), QStringLiteral("Return 2 - Untitled (unsaved)"));
    entries[1]->trigger();
    EXPECT_EQ(window->CurrentReturnTab(), first);
    EXPECT_TRUE(action("actionSave_Return")->isEnabled());
}

TEST_F(MainWindowTest, AThirdReturnIsRefusedByEveryCommandThatAddsOne)
{
    addTab(QStringLiteral("/r/a.r25"));
    addTab(QStringLiteral("/r/b.r25"));
    for (const char* name :
         {"actionNew", "actionOpen_File", "actionImport_Prior_Year_s_Return", "actionCouple_Returns_2to1"}) {
        TestMessages::clear();
        action(name)->trigger();
        EXPECT_EQ(seenTexts(), QStringList{kMaximumReturns}) << name;
    }
    EXPECT_EQ(window->OpenReturns(), 2);
    EXPECT_FALSE(window->CanOpenAnotherReturn());
}

TEST_F(MainWindowTest, ClosingAReturnShowsTheOtherOneThenTheStartPage)
{
    FakeReturnTab* first = addTab(QStringLiteral("/r/a.r25"));
    FakeReturnTab* second = addTab(QStringLiteral("/r/b.r25"));
    second->mayClose = false;
    shelltest::child<QAction>(window.get(), "actionClose_Return")->trigger();
    EXPECT_EQ(second->events, (QStringList{"commit", "query close"}));
    EXPECT_EQ(window->OpenReturns(), 2);

    second->mayClose = true;
    shelltest::child<QAction>(window.get(), "actionClose_Return")->trigger();
    EXPECT_EQ(window->OpenReturns(), 1);
    EXPECT_EQ(window->CurrentReturnTab(), first);
    EXPECT_EQ(shelltest::child<QMenu>(window.get(), "menuWindows")->actions().size(), 2);

    shelltest::child<QAction>(window.get(), "actionClose_Return")->trigger();
    EXPECT_EQ(window->OpenReturns(), 0);
    EXPECT_EQ(shelltest::child<QStackedWidget>(window.get(), "stackedWidget")->currentWidget(), window->StartPage());
    EXPECT_FALSE(shelltest::child<QAction>(window.get(), "actionClose_Return")->isEnabled());
}

TEST_F(MainWindowTest, ClosingTheWindowAsksAboutEveryReturnWithUnsavedWork)
{
    struct Case {
        bool changed;
        bool hasFile;
        bool mayClose;
        bool windowCloses;
        bool asked;
    };
    const Case cases[] = {
        {false, true, true, true, false}, // saved and unchanged: no question
        {true, true, true, true, true}, // changed, the user saves or discards
        {true, true, false, false, true}, // changed, the user keeps it open
        {false, false, false, false, true}, // never saved to a file
    };
    for (const Case& c : cases) {
        Shell shell2;
        RecordingMainWindow w(*shell2.context);
        auto* saved = new FakeReturnTab(QStringLiteral("/r/saved.r25"), &w, 1);
        w.AddReturnTab(saved);
        auto* other = new FakeReturnTab(QStringLiteral("/r/other.r25"), &w, 2);
        other->changed = c.changed;
        other->hasFile = c.hasFile;
        other->mayClose = c.mayClose;
        w.AddReturnTab(other);
        // With the start page current, the return in question is brought forward first.
        w.actionShowWelcome();
        w.show();
        w.close();
        EXPECT_EQ(w.isVisible(), !c.windowCloses);
        EXPECT_EQ(other->events.contains(QStringLiteral("query close")), c.asked);
        EXPECT_FALSE(saved->events.contains(QStringLiteral("query close")));
        if (!c.windowCloses) {
            EXPECT_EQ(w.CurrentReturnTab(), other);
        }
    }
}

TEST_F(MainWindowTest, QuitAsksTheSameQuestionsAsClosingTheWindow)
{
    FakeReturnTab* tab = addTab(QStringLiteral("/r/a.r25"));
    tab->changed = true;
    tab->mayClose = false;
    window->show();
    shelltest::child<QAction>(window.get(), "actionQuit")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(tab->events.contains(QStringLiteral("query close")));
}

TEST(MainWindowFontSize, TheStoredSizeIsUsedOnlyFromSixToTwenty)
{
    const std::pair<const char*, int> cases[] = {{"5", 12},  {"6", 6},    {"14", 14}, {"20", 20},
                                                 {"21", 12}, {"big", 12}, {"", 12}};
    for (const auto& c : cases) {
        Shell shell;
        shell.config.m_FontSize = c.first;
        MainWindow w(*shell.context);
        EXPECT_EQ(w.FontSize(), c.second) << c.first;
    }
}

TEST_F(MainWindowTest, FontCommandsStayWithinTheSizesAStartAccepts)
{
    FakeReturnTab* tab = addTab(QStringLiteral("/r/a.r25"));
    shelltest::child<QAction>(window.get(), "actionLarge")->trigger();
    EXPECT_EQ(window->FontSize(), 14);
    EXPECT_EQ(tab->fontSize, 14);
    EXPECT_EQ(shell.config.m_FontSize, "14");
    for (int i = 0; i < 5; ++i)
        shelltest::child<QAction>(window.get(), "actionLarge")->trigger();
    EXPECT_EQ(window->FontSize(), 20);
    EXPECT_EQ(shell.config.m_FontSize, "20");
    for (int i = 0; i < 10; ++i)
        shelltest::child<QAction>(window.get(), "actionSmall")->trigger();
    EXPECT_EQ(window->FontSize(), 6);
    EXPECT_EQ(shell.config.m_FontSize, "6");
    // Font commands do not commit the page.
    EXPECT_FALSE(tab->events.contains(QStringLiteral("commit")));
}

TEST_F(MainWindowTest, MaximizeViewAlternatesItsText)
{
    addTab(QStringLiteral("/r/a.r25"));
    shelltest::child<QAction>(window.get(), "actionMaximize_View")->trigger();
    EXPECT_EQ(shelltest::child<QAction>(window.get(), "actionMaximize_View")->text(), QStringLiteral("Restore View"));
    shelltest::child<QAction>(window.get(), "actionMaximize_View")->trigger();
    EXPECT_EQ(shelltest::child<QAction>(window.get(), "actionMaximize_View")->text(), QStringLiteral("Maximize View"));
}

TEST_F(MainWindowTest, CommandsOfLaterSubsystemsSayTheyAreNotAvailable)
{
    // Commands that need no return answer at once.
    const std::pair<const char*, const char*> general[] = {
        {"actionFind_Returns_Not_Filed_Online", "Find Returns Not-Filed-Online"},
    };
    for (const auto& c : general) {
        TestMessages::clear();
        action(c.first)->trigger();
        EXPECT_EQ(seenTexts(),
                  QStringList{QStringLiteral("\"%1\" is not available in this version yet.").arg(c.second)})
            << c.first;
    }

    // Commands on a return do nothing while the start page is shown, even where enabled.
    TestMessages::clear();
    for (const char* name : {"actionAdd_PRPP_slip", "actionRemove_Selected_Slip", "actionUn_set_Return_for_ReFile",
                             "actionChange_Tax_Province", "actionFile_T1135_Online", "actionMaximize_View"})
        action(name)->trigger();
    EXPECT_TRUE(seenTexts().isEmpty());

    // With a return shown they write back its page first, then answer.
    FakeReturnTab* tab = addTab(QStringLiteral("/r/a.r25"));
    const std::pair<const char*, const char*> onReturn[] = {
        {"actionAdd_a_Tax_Form", "Add a Tax Form"},
    };
    for (const auto& c : onReturn) {
        TestMessages::clear();
        tab->events.clear();
        action(c.first)->trigger();
        EXPECT_EQ(seenTexts(),
                  QStringList{QStringLiteral("\"%1\" is not available in this version yet.").arg(c.second)})
            << c.first;
        EXPECT_EQ(tab->events, QStringList{"commit"}) << c.first;
    }

    TestMessages::clear();
    tab->hasFile = false;
    action("actionSend_Return_File_to_Corvantis")->trigger();
    EXPECT_EQ(seenTexts(), QStringList{"Please save return to a file first."});
}

TEST_F(MainWindowTest, FindReturnFilesAsksToCloseAReturnWhenTwoAreOpen)
{
    addTab(QStringLiteral("/r/a.r25"));
    addTab(QStringLiteral("/r/b.r25"));
    action("actionFind_Return_Files")->trigger();
    EXPECT_EQ(seenTexts(), QStringList{"Please close a return file to proceed!"});
}

TEST_F(MainWindowTest, ContextMenusOfTheFormTreeGetTheWindowsActions)
{
    const std::pair<int, QStringList> cases[] = {
        {1, {"actionRemove_Selected_Slip", "actionShare_slip_with_spouse", "actionUn_share_slip_with_spouse"}},
        {10, {"actionAdd_a_Tax_Form"}},
        {11, {"actionRemove_Selected_Form_Schedule", "actionShare_Form_to_Spouse", "actionUn_share_form_with_spouse"}},
        {20, {"actionAdd_a_tax_note"}},
        {21, {"actionRemove_Selected_Slip"}},
        {2, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        QMenu menu;
        window->AddContextMenuActions(c.first, &menu);
        QStringList names;
        for (QAction* a : menu.actions())
            names << a->objectName();
        EXPECT_EQ(names, c.second) << c.first;
    }
    QMenu slips;
    window->AddContextMenuActions(0, &slips);
    ASSERT_EQ(slips.actions().size(), 24);
    EXPECT_EQ(slips.actions().first()->text(), QStringLiteral("Add T3 slip"));
    EXPECT_EQ(slips.actions().at(3)->text(), QStringLiteral("Add T4A(P) slip"));
    EXPECT_EQ(slips.actions().at(15)->text(), QStringLiteral("Add T5008 slip"));
    EXPECT_EQ(slips.actions().last()->text(), QStringLiteral("Add Manitoba shelter benefit slip"));
}

TEST_F(MainWindowTest, MenusAndToolbarCarryTheirEntriesInOrder)
{
    QStringList menus;
    for (QAction* a : shelltest::child<QMenuBar>(window.get(), "menubar")->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Start", "Slips/Notes", "Forms", "View", "Windows", "Planning/Optimize",
                                  "Filing/Print", "Help"}));
    QStringList tools;
    for (QAction* a : shelltest::child<QToolBar>(window.get(), "toolBar")->actions())
        tools << (a->isSeparator() ? QStringLiteral("|") : a->iconText());
    EXPECT_EQ(tools,
              (QStringList{"&New", "&Open", "&Import", "&Find Return", "&Save", "&Close", "&Toggle", "&Optimize", "|",
                           "+&Form", "&Validate", "EFile Return", "Generate &Print", "|", "&Preference", "&About"}));
    EXPECT_EQ(shelltest::child<QAction>(window.get(), "actionInternetFiling")->text(), QStringLiteral("EFile to CRA"));
    for (QAction* a : shelltest::child<QToolBar>(window.get(), "toolBar")->actions())
        EXPECT_TRUE(a->isSeparator() || !a->icon().isNull()) << a->objectName().toStdString();
}

TEST(MainWindowDeveloperPrint, TheEntryExistsOnlyWithTheSwitch)
{
    for (bool on : {false, true}) {
        Shell shell;
        shell.config.m_bEnableGenPrint = on;
        MainWindow w(*shell.context);
        QStringList help;
        for (QAction* a : shelltest::child<QMenu>(&w, "menuHelp")->actions())
            help << a->text();
        EXPECT_EQ(help.contains(QStringLiteral("Generate Print Files")), on);
    }
}

TEST_F(MainWindowTest, AboutAndHelpDialogsShowTheirTextsAndConfiguredLinks)
{
    shell.context->Web().m_ProductWebSite = "www.example.test";
    QString title;
    QString line1;
    QString line2;
    QString link;
    auto capture = [&](DlgMsgWithLink* d) {
        title = d->windowTitle();
        line1 = d->msg1();
        line2 = d->msg2();
        link = d->linkText();
        d->accept();
    };

    shelltest::whenModalOpens<DlgMsgWithLink>(capture);
    shelltest::child<QAction>(window.get(), "actionAbout_Corvantis")->trigger();
    EXPECT_EQ(title, QStringLiteral("About Brindlewharf 2025 for NetFile (Special)"));
    EXPECT_EQ(line1, QStringLiteral("This software is released on 2026-03-03.\n"));
    EXPECT_EQ(link, QString());

    shelltest::whenModalOpens<DlgMsgWithLink>(capture);
    shelltest::child<QAction>(window.get(), "actionUpdate_Brindlewharf")->trigger();
    EXPECT_EQ(title, QStringLiteral("Update Brindlewharf 2025 for EFile"));
    EXPECT_EQ(line2, QStringLiteral("You can download Brindlewharf 2025 for EFile from the following link"));
    EXPECT_TRUE(link.contains(QStringLiteral("https://www.example.test/download25-do.html"))) << link.toStdString();

    // T5008 needs no return; without a statistics host the industry code has no link.
    shelltest::whenModalOpens<DlgMsgWithLink>(capture);
    shelltest::child<QAction>(window.get(), "actionAdd_T5008_slip")->trigger();
    EXPECT_EQ(title, QStringLiteral("T5008 Tax Slip Information"));
    EXPECT_EQ(line1, QStringLiteral("T5008 tax slip is NOT used directly in tax return."));
    EXPECT_TRUE(
        link.contains(QStringLiteral("https://www.example.test/faq/index.php?action=artikel&amp;cat=8&amp;id=48")))
        << link.toStdString();

    shelltest::whenModalOpens<DlgMsgWithLink>(capture);
    shelltest::child<QAction>(window.get(), "actionFind_Industry_Code")->trigger();
    EXPECT_EQ(title, QStringLiteral("Find Industry Code"));
    EXPECT_EQ(line1, QStringLiteral("Industry code is a 6-digit code."));
    EXPECT_EQ(link, QString());
}
