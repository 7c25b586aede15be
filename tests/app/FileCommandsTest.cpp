// The main window's return file commands on real return files: open with its checks,
// save, save as, backups, failed saves, closing, importing.
#include "FormReturnTestSupport.h"
#include "FormkitPrompts.h"
#include "IndividualTaxData.h"
#include "ViewIntroduction.h"
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>

using shelltest::seenTexts;
using tabtest::TabFixture;

namespace {
const QString kSaveQuestion = QStringLiteral("Do you want to save changed data to return file before closing?\n\n'Yes' to "
                                             "save it, 'No' to discard changes, or 'Cancel' closing");
const QString kUnsavedQuestion =
    QStringLiteral("You haven't save this return file, confirm 'Yes' to discard this return file?");

// Answers the next file dialog with path.
void chooseFileWhenAsked(const QString& path, QString* proposed = nullptr)
{
    shelltest::whenModalOpens<QFileDialog>([path, proposed](QFileDialog* dialog) {
        if (proposed && !dialog->selectedFiles().isEmpty())
            *proposed = dialog->selectedFiles().first();
        // Typed into the name entry as a user does; the dialog checks the choice on accept.
        shelltest::child<QLineEdit>(dialog, QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Answers the next file dialog with a file that exists, and its question whether to replace it
// with Yes.
void chooseExistingFileWhenAsked(const QString& path)
{
    shelltest::whenModalOpens<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    chooseFileWhenAsked(path);
}

// The room the status bar leaves its message, left of the first label it always shows, and
// the room the shown message needs.
struct MessageRoom {
    int available = 0;
    int needed = 0;
};
MessageRoom statusMessageRoom(QStatusBar* bar)
{
    QCoreApplication::processEvents();
    int right = bar->width() - 12;
    for (QLabel* label : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->isVisible())
            right = qMin(right, label->x() - 2);
    return {right - 6, bar->fontMetrics().horizontalAdvance(bar->currentMessage())};
}

struct FileCommandsTest : TabFixture {
    // Opens the file and types an amount of interest on the total-income page.
    Form_Return* openAndEdit(const QString& file, const QString& interest = QStringLiteral("10000"))
    {
        Form_Return* tab = open(file);
        if (!tab)
            return nullptr;
        tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_121")), interest);
        return tab;
    }
};
} // namespace

TEST_F(FileCommandsTest, SavingAndOpeningAgainGivesTheSameReturn)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"));
    Form_Return* tab = openAndEdit(file);
    ASSERT_TRUE(tab);
    ASSERT_TRUE(tab->IsChanged());
    const QString edited = window->ReturnSummaryText();
    const QString line1 = tabtest::labelText(tab, "lblResultLine1");

    action("actionSave_Return")->trigger();
    EXPECT_EQ(statusText(), QStringLiteral("File saved"));
    EXPECT_FALSE(tab->IsChanged());
    EXPECT_EQ(shell.rowsOfPath(QDir::toNativeSeparators(file)), 1);

    action("actionClose_Return")->trigger();
    EXPECT_TRUE(seenTexts().isEmpty()) << seenTexts().join('|').toStdString();
    EXPECT_EQ(window->OpenReturns(), 0);

    Form_Return* again = open(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(window->ReturnSummaryText(), edited);
    EXPECT_EQ(tabtest::labelText(again, "lblResultLine1"), line1);
    EXPECT_EQ(tabtest::amountEntry(again, QStringLiteral("fld_121"))->text(), QStringLiteral("10,000.00"));
    EXPECT_FALSE(again->IsChanged());
}

TEST_F(FileCommandsTest, AFailedSaveIsReportedAndKeepsTheOldFileAndTheChanges)
{
    struct Case {
        const char* name;
        bool needsNonRoot;
        // Makes saving into the tab's file fail; the file the tab shall name afterwards.
        std::function<QString(FileCommandsTest&, Form_Return*, const QString&)> block;
        std::function<void(FileCommandsTest&)> unblock;
    };
    const Case cases[] = {
        {"read-only folder", true,
         [](FileCommandsTest& t, Form_Return*, const QString& file) {
             QFile::setPermissions(t.path(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner);
             return file;
         },
         [](FileCommandsTest& t) {
             QFile::setPermissions(t.path(QStringLiteral("ro")),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
        // Root writes into read-only folders: a path whose folder is a plain file fails for
        // everybody. Saved as, so the tab goes on naming its old file.
        {"folder is a file", false,
         [](FileCommandsTest& t, Form_Return*, const QString& file) {
             EXPECT_TRUE(apptest::writeFile(t.path(QStringLiteral("plain")), "not a folder"));
             chooseFileWhenAsked(t.path(QStringLiteral("plain/ann.r25")));
             return file;
         },
         [](FileCommandsTest&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && tabtest::runningAsRoot())
            continue;  // read-only folders are writable for root
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("ro"))));
        const QString file = makeReturn(QStringLiteral("ro/ann.r25"));
        const QByteArray before = tabtest::bytesOf(file);
        Form_Return* tab = openAndEdit(file);
        ASSERT_TRUE(tab);
        const QString expectedFile = c.block(*this, tab, file);
        TestMessages::clear();
        action(c.needsNonRoot ? "actionSave_Return" : "actionSave_Return_As")->trigger();
        c.unblock(*this);

        EXPECT_EQ(statusText(), QStringLiteral("File save failed"));
        ASSERT_EQ(seenTexts().size(), 1);
        EXPECT_TRUE(seenTexts().first().startsWith(QStringLiteral("Save return file failed!")));
        EXPECT_EQ(tabtest::bytesOf(file), before);
        EXPECT_TRUE(tab->IsChanged());
        EXPECT_EQ(tab->GetDisplayName(), QDir::toNativeSeparators(expectedFile));
        EXPECT_TRUE(window->windowTitle().endsWith(QDir::toNativeSeparators(expectedFile)));
        EXPECT_EQ(QDir(path(QStringLiteral("ro"))).entryList(QDir::Files), QStringList{"ann.r25"});

        // Closing asks about the unsaved changes; Cancel keeps the tab with its pages.
        shelltest::whenModalOpens<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        action("actionClose_Return")->trigger();
        EXPECT_EQ(window->OpenReturns(), 1);
        EXPECT_EQ(tab->Pages().size(), 6);

        // Discarding closes it.
        shelltest::whenModalOpens<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
        action("actionClose_Return")->trigger();
        EXPECT_EQ(window->OpenReturns(), 0);
        QDir(path(QStringLiteral("ro"))).removeRecursively();
        QFile::remove(path(QStringLiteral("plain")));
    }
}

TEST_F(FileCommandsTest, SavingOverAFileKeepsItsPreviousContentsAsTheBackup)
{
    shell.config.m_nSaveBackup = 1;
    const QString file = makeReturn(QStringLiteral("Smith.John.r25"));
    const QByteArray before = tabtest::bytesOf(file);
    Form_Return* tab = openAndEdit(file);
    ASSERT_TRUE(tab);
    action("actionSave_Return")->trigger();

    const QString backup = path(QStringLiteral("Smith_backup.John.r25"));
    EXPECT_EQ(Form_Return::BackupFilePath(file), QDir::toNativeSeparators(backup).replace('\\', '/'));
    EXPECT_EQ(tabtest::bytesOf(backup), before);
    EXPECT_NE(tabtest::bytesOf(file), before);

    // The next save keeps what the first one wrote.
    const QByteArray firstSave = tabtest::bytesOf(file);
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_121")), QStringLiteral("20000"));
    action("actionSave_Return")->trigger();
    EXPECT_EQ(tabtest::bytesOf(backup), firstSave);
}

TEST_F(FileCommandsTest, BackupNamesAndWhenNoBackupIsMade)
{
    const std::pair<const char*, const char*> names[] = {
        {"Smith.r25", "Smith_backup.r25"},
        {"Smith.John.r25", "Smith_backup.John.r25"},
    };
    for (const auto& n : names)
        EXPECT_EQ(QFileInfo(Form_Return::BackupFilePath(path(QLatin1String(n.first)))).fileName(),
                  QLatin1String(n.second));

    // Backups off: none, even over an existing file.
    const QString file = makeReturn(QStringLiteral("ann.r25"));
    ASSERT_TRUE(openAndEdit(file));
    action("actionSave_Return")->trigger();
    action("actionClose_Return")->trigger();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("ann_backup.r25"))));

    // Backups on: a first save of a new file makes none.
    shell.config.m_nSaveBackup = 1;
    shelltest::importWhenAsked();
    ASSERT_EQ(window->ImportPriorYearFile(file), 0);
    chooseFileWhenAsked(path(QStringLiteral("new.r25")));
    action("actionSave_Return")->trigger();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("new.r25"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("new_backup.r25"))));
}

TEST_F(FileCommandsTest, ClosingTheWindowAsksAboutEveryChangedReturn)
{
    ASSERT_TRUE(openAndEdit(makeReturn(QStringLiteral("a.r25"))));
    ASSERT_TRUE(openAndEdit(makeReturn(QStringLiteral("b.r25"))));
    window->show();
    tabtest::MessageBoxAnswerer answers([](const QString&) { return QMessageBox::No; });
    EXPECT_TRUE(window->close());
    EXPECT_EQ(answers.texts, (QStringList{kSaveQuestion, kSaveQuestion}));
    EXPECT_EQ(window->OpenReturns(), 0);
}

TEST_F(FileCommandsTest, ClosingQuestionsFollowTheSavedState)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"));

    // Saved and unchanged: no question.
    ASSERT_TRUE(open(file));
    TestMessages::clear();
    action("actionClose_Return")->trigger();
    EXPECT_TRUE(seenTexts().isEmpty());
    EXPECT_EQ(window->OpenReturns(), 0);

    // Never saved (imported): the discard question even without an edit; No keeps it.
    shelltest::importWhenAsked();
    ASSERT_EQ(window->ImportPriorYearFile(file), 0);
    Form_Return* imported = currentTab();
    ASSERT_TRUE(imported);
    EXPECT_TRUE(imported->IsChanged());
    EXPECT_EQ(imported->GetDisplayName(), QStringLiteral("Untitled (unsaved)"));
    TestMessages::clear();
    action("actionClose_Return")->trigger();
    EXPECT_EQ(seenTexts(), QStringList{kUnsavedQuestion});
    EXPECT_EQ(window->OpenReturns(), 1);
    TestMessages::queueAnswer(true);
    action("actionClose_Return")->trigger();
    EXPECT_EQ(window->OpenReturns(), 0);

    // Changed: Yes saves, then closes.
    ASSERT_TRUE(openAndEdit(file));
    shelltest::whenModalOpens<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    action("actionClose_Return")->trigger();
    EXPECT_EQ(window->OpenReturns(), 0);
    Form_Return* again = open(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(tabtest::amountEntry(again, QStringLiteral("fld_121"))->text(), QStringLiteral("10,000.00"));
}

TEST_F(FileCommandsTest, AFailedSaveOnClosingKeepsTheTabOpen)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("gone"))));
    const QString file = makeReturn(QStringLiteral("gone/ann.r25"));
    Form_Return* tab = openAndEdit(file);
    ASSERT_TRUE(tab);
    // The folder was replaced by a plain file since the return was opened.
    ASSERT_TRUE(QDir(path(QStringLiteral("gone"))).removeRecursively());
    ASSERT_TRUE(apptest::writeFile(path(QStringLiteral("gone")), "x"));
    TestMessages::clear();
    shelltest::whenModalOpens<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    action("actionClose_Return")->trigger();
    EXPECT_EQ(window->OpenReturns(), 1);
    ASSERT_EQ(seenTexts().size(), 1);
    EXPECT_TRUE(seenTexts().first().startsWith(QStringLiteral("Save return file failed!")));
    EXPECT_TRUE(tab->IsChanged());
}

TEST_F(FileCommandsTest, OpeningRefusesFilesItCannotUse)
{
    const QString provincial = makeReturn(
        QStringLiteral("ontario.r25"),
        {QStringLiteral("new"), QStringLiteral("--juris"), QStringLiteral("9"), QStringLiteral("--plugins"),
         QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath()});
    const QString locked =
        makeReturn(QStringLiteral("locked.r25"), tabtest::owingReturn() + QStringList{"--password", "Secret"});
    ASSERT_TRUE(apptest::writeFile(path(QStringLiteral("damaged.r25")), QByteArray("\x01\x02garbage", 9)));
    setTextAnswerer([](const CString&, const CString&, CString& out, bool) {
        out = "wrong";
        return true;
    });

    struct Case {
        QString file;
        QString lastMessage;
    };
    const Case cases[] = {
        {path(QStringLiteral("missing.r25")), QStringLiteral("Open return file failed!")},
        {path(QStringLiteral("damaged.r25")), QStringLiteral("Open return file failed!")},
        {provincial, QStringLiteral("The return file is not meant for this version of software!")},
        {locked, QStringLiteral("Open return file failed!")},
    };
    for (const Case& c : cases) {
        TestMessages::clear();
        window->OpenReturnFile(c.file);
        EXPECT_EQ(window->OpenReturns(), 0) << c.file.toStdString();
        ASSERT_FALSE(seenTexts().isEmpty()) << c.file.toStdString();
        EXPECT_EQ(seenTexts().last(), c.lastMessage) << c.file.toStdString();
    }

    // The right password in any letter case opens it.
    setTextAnswerer([](const CString&, const CString&, CString& out, bool) {
        out = "sECRET";
        return true;
    });
    EXPECT_TRUE(open(locked));
    setTextAnswerer({});
}

TEST_F(FileCommandsTest, ImportingGivesAnUnsavedReturnThatSaveAsksAFileFor)
{
    TestMessages::clear();
    EXPECT_EQ(window->ImportPriorYearFile(path(QStringLiteral("missing.r24"))), 107);
    EXPECT_EQ(seenTexts(), QStringList{"Import prior year's return file failed, error = 107."});
    EXPECT_EQ(window->OpenReturns(), 0);

    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("2024"))));
    const QString prior = makeReturn(QStringLiteral("2024/ann.r24"));
    shelltest::importWhenAsked();
    ASSERT_EQ(window->ImportPriorYearFile(prior), 0);
    Form_Return* tab = currentTab();
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->HasFile());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Untitled (unsaved)")));

    // Cancelling the save dialog changes nothing.
    shelltest::whenModalOpens<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    action("actionSave_Return")->trigger();
    EXPECT_FALSE(tab->HasFile());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Untitled (unsaved)")));

    QString proposed;
    const QString target = path(QStringLiteral("ann2025.r25"));
    chooseFileWhenAsked(target, &proposed);
    action("actionSave_Return")->trigger();
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(path(QStringLiteral("x"))).absolutePath());
    EXPECT_TRUE(proposed.endsWith(QStringLiteral(".r25")));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_FALSE(tab->IsChanged());
    EXPECT_EQ(tab->GetDisplayName(), QDir::toNativeSeparators(target));
    EXPECT_EQ(tab->ShowAction()->text(), QStringLiteral("Return 1 - ") + QDir::toNativeSeparators(target));
}

TEST_F(FileCommandsTest, SaveAsMovesTheTabToTheNewFile)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"));
    Form_Return* tab = openAndEdit(file);
    ASSERT_TRUE(tab);
    const QByteArray before = tabtest::bytesOf(file);
    const QString copy = path(QStringLiteral("copy.r25"));
    chooseFileWhenAsked(copy);
    action("actionSave_Return_As")->trigger();
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(tabtest::bytesOf(file), before);
    EXPECT_EQ(tab->GetDisplayName(), QDir::toNativeSeparators(copy));
    EXPECT_TRUE(window->windowTitle().endsWith(QDir::toNativeSeparators(copy)));
    EXPECT_EQ(tab->ShowAction()->text(), QStringLiteral("Return 1 - ") + QDir::toNativeSeparators(copy));
    EXPECT_FALSE(tab->IsChanged());
}

TEST_F(FileCommandsTest, SavedReturnFilesAndTheirBackupsAreReadableByTheirOwnerOnly)
{
    shell.config.m_nSaveBackup = 1;
    // A file from before, readable by everybody.
    const QString file = makeReturn(QStringLiteral("ann.r25"));
    ASSERT_TRUE(QFile::setPermissions(file, apptest::ownerOnly() | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    Form_Return* tab = openAndEdit(file);
    ASSERT_TRUE(tab);
    action("actionSave_Return")->trigger();
    ASSERT_EQ(statusText(), QStringLiteral("File saved"));
    EXPECT_EQ(apptest::filePermissions(file), apptest::ownerOnly());
    const QString backup = path(QStringLiteral("ann_backup.r25"));
    ASSERT_TRUE(QFileInfo::exists(backup));
    EXPECT_EQ(apptest::filePermissions(backup), apptest::ownerOnly());

    // A new file, saved as.
    const QString copy = path(QStringLiteral("copy.r25"));
    chooseFileWhenAsked(copy);
    action("actionSave_Return_As")->trigger();
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(apptest::filePermissions(copy), apptest::ownerOnly());

    // Still a return the program reads.
    action("actionClose_Return")->trigger();
    ASSERT_TRUE(open(copy));
    EXPECT_EQ(tabtest::amountEntry(currentTab(), QStringLiteral("fld_121"))->text(), QStringLiteral("10,000.00"));
}

TEST_F(FileCommandsTest, StatusMessagesShowBesideTheSummary)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"));
    // The smallest window the program allows, and a common laptop screen.
    for (const QSize size : {QSize(768, 480), QSize(1366, 768)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        window->show();
        Form_Return* tab = openAndEdit(file);
        ASSERT_TRUE(tab);
        EXPECT_EQ(statusText(), QStringLiteral("File read successfully"));
        ASSERT_FALSE(window->ReturnSummaryText().isEmpty());
        MessageRoom room = statusMessageRoom(window->statusBar());
        EXPECT_GE(room.available, room.needed);

        action("actionSave_Return")->trigger();
        ASSERT_EQ(statusText(), QStringLiteral("File saved"));
        room = statusMessageRoom(window->statusBar());
        EXPECT_GE(room.available, room.needed);
        // The whole summary stays at hand where the bar cuts it.
        int summaries = 0;
        for (QLabel* label : window->statusBar()->findChildren<QLabel*>())
            if (label->text() == window->ReturnSummaryText() && label->toolTip() == label->text())
                ++summaries;
        EXPECT_EQ(summaries, 1);
        action("actionClose_Return")->trigger();
        ASSERT_EQ(window->OpenReturns(), 0);
    }
}

TEST_F(FileCommandsTest, OpeningAFileThatIsOpenAlreadyShowsItsTab)
{
    const QString ann = makeReturn(QStringLiteral("ann.r25"));
    const QString bob = makeReturn(QStringLiteral("bob.r25"));
    Form_Return* annTab = openAndEdit(ann);
    ASSERT_TRUE(annTab);
    ASSERT_TRUE(open(bob));
    ASSERT_TRUE(QFile::link(ann, path(QStringLiteral("link.r25"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("sub"))));

    // The same file however its path is spelled.
    const QString spellings[] = {ann, path(QStringLiteral("sub/../ann.r25")), path(QStringLiteral("./ann.r25")),
                                 path(QStringLiteral("link.r25"))};
    for (const QString& spelling : spellings) {
        SCOPED_TRACE(spelling.toStdString());
        window->actionShowWelcome();
        TestMessages::clear();
        window->OpenReturnFile(spelling);
        EXPECT_EQ(window->OpenReturns(), 2);
        EXPECT_EQ(currentTab(), annTab);
        EXPECT_TRUE(seenTexts().isEmpty()) << seenTexts().join('|').toStdString();
        EXPECT_EQ(statusText(), QStringLiteral("The return file is open already"));
    }
    // The edit made in the tab is still there, unsaved.
    EXPECT_TRUE(annTab->IsChanged());
    EXPECT_EQ(tabtest::amountEntry(annTab, QStringLiteral("fld_121"))->text(), QStringLiteral("10,000.00"));

    // From the start page's list too, although no third return may be opened.
    window->show();
    window->actionShowWelcome();
    auto* table = shelltest::child<QTableView>(window->StartPage(), QStringLiteral("tableView"));
    // The list is in the store's order until the user sorts it.
    QModelIndex annRow;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (shell.recentFiles.GetFilePathAt(r) == QDir::toNativeSeparators(ann))
            annRow = table->model()->index(r, 0);
    ASSERT_TRUE(annRow.isValid());
    TestMessages::clear();
    emit table->doubleClicked(annRow);
    EXPECT_EQ(currentTab(), annTab);
    EXPECT_EQ(window->OpenReturns(), 2);
    EXPECT_TRUE(seenTexts().isEmpty()) << seenTexts().join('|').toStdString();
}

TEST_F(FileCommandsTest, SaveAsRefusesAFileThatAnotherTabShows)
{
    const QString ann = makeReturn(QStringLiteral("ann.r25"));
    const QString bob = makeReturn(QStringLiteral("bob.r25"));
    ASSERT_TRUE(open(ann));
    Form_Return* bobTab = openAndEdit(bob);
    ASSERT_TRUE(bobTab);
    const QByteArray annBefore = tabtest::bytesOf(ann);
    const QByteArray bobBefore = tabtest::bytesOf(bob);
    TestMessages::clear();
    chooseExistingFileWhenAsked(ann);
    action("actionSave_Return_As")->trigger();

    EXPECT_EQ(seenTexts(), QStringList{QStringLiteral("The return file %1 is open in another tab. Please save this "
                                                      "return under another name, or close that tab first.")
                                           .arg(QDir::toNativeSeparators(ann))});
    EXPECT_EQ(tabtest::bytesOf(ann), annBefore);
    EXPECT_EQ(tabtest::bytesOf(bob), bobBefore);
    EXPECT_EQ(bobTab->GetDisplayName(), QDir::toNativeSeparators(bob));
    EXPECT_TRUE(bobTab->IsChanged());

    // Saving a tab under its own name stays allowed.
    TestMessages::clear();
    chooseExistingFileWhenAsked(bob);
    action("actionSave_Return_As")->trigger();
    EXPECT_TRUE(seenTexts().isEmpty()) << seenTexts().join('|').toStdString();
    EXPECT_EQ(statusText(), QStringLiteral("File saved"));
    EXPECT_FALSE(bobTab->IsChanged());
}
