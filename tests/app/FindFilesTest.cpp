// The find-files dialog over a temporary home folder.
#include "DlgFindFiles.h"
#include "FormReturnTestSupport.h"
#include "MyWorkerThread.h"
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

using shelltest::seenTexts;

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

QStringList rowsOf(DlgFindFiles* dialog)
{
    QStringList rows;
    const QAbstractItemModel* model = shelltest::child<QListView>(dialog, QStringLiteral("listView"))->model();
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data().toString();
    return rows;
}

QStringList linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A home folder of its own for the standard paths, with a tree of return files.
struct FindFiles : ::testing::Test {
    QTemporaryDir home;
    QTemporaryDir outside;
    QByteArray oldHome;
    QString results;

    void SetUp() override
    {
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        TestMessages::clear();
        results = home.filePath(QStringLiteral("findfiles.csv"));
        touch(file("a/x.r25"));
        touch(file("a/b/Y.R25"));
        touch(file("a/notes.txt"));
        touch(file(".hidden/z.r25"));
        touch(file("a/.h.r25"));
        touch(file("Documents/brindlewharf/2025/doc.r25"));
        for (const char* name : {"old/a.r23", "old/b.r22", "old/c.r21", "old/d.r20", "old/e.r24"})
            touch(file(name));
        touch(outside.filePath(QStringLiteral("far/w.r25")));
        ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("far")), file("linked")));
        ASSERT_TRUE(QFile::link(file("a/x.r25"), file("a/link.r25")));
    }
    void TearDown() override
    {
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", oldHome);
    }

    QString file(const char* relative) const { return home.filePath(QString::fromLatin1(relative)); }

    static void search(DlgFindFiles* dialog, const char* option)
    {
        shelltest::child<QRadioButton>(dialog, QLatin1String(option))->setChecked(true);
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnSearch"))->click();
    }
    static bool waitIdle(DlgFindFiles* dialog)
    {
        QElapsedTimer clock;
        clock.start();
        while (dialog->IsSearching() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !dialog->IsSearching();
    }
    static QString label(DlgFindFiles* dialog)
    {
        return shelltest::child<QLabel>(dialog, QStringLiteral("lblSearching"))->text();
    }
};

} // namespace

TEST_F(FindFiles, TheFolderListIsBuiltWithDriveRootsOnlyWhenGiven)
{
    const QStringList folders = DlgFindFiles::SearchFolders("/p", "/d", "/h", {});
    EXPECT_EQ(folders, (QStringList{"/p/brindlewharf_2022n", "/p/brindlewharf_2022e", "/d/brindlewharf/2024",
                                    "/d/brindlewharf-efile/2024", "/d/brindlewharf/2025",
                                    "/d/brindlewharf-efile/2025", "/h", "/p"}));
    const QStringList roots2{"/", "/data"};
    EXPECT_EQ(DlgFindFiles::SearchFolders("/p", "/d", "/h", roots2), folders + roots2);
    const QStringList roots = DlgFindFiles::DriveRoots();
    EXPECT_FALSE(roots.contains(QStringLiteral("/proc")));
    EXPECT_FALSE(roots.contains(QStringLiteral("/sys")));
    for (const QString& root : roots)
        EXPECT_TRUE(QFileInfo(root).isDir()) << root.toStdString();
    EXPECT_TRUE(MyWorkerThread::checkStrInStrList("R25", {"r24", "r25"}, false));
    EXPECT_FALSE(MyWorkerThread::checkStrInStrList("R25", {"r24", "r25"}, true));
}

TEST_F(FindFiles, TheCurrentYearFindsVisibleFilesOfEitherCaseAndNoLinks)
{
    DlgFindFiles dialog(QStringLiteral("Find Return Files"), results, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find Return Files"));
    EXPECT_TRUE(rowsOf(&dialog).isEmpty());
    EXPECT_EQ(dialog.size(), QSize(741, 563));
    auto* group = dialog.findChild<QButtonGroup*>(QStringLiteral("grpSearchOption"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->checkedId(), -1);
    EXPECT_EQ(group->id(shelltest::child<QRadioButton>(&dialog, QStringLiteral("radLastYear"))), 0);
    EXPECT_EQ(group->id(shelltest::child<QRadioButton>(&dialog, QStringLiteral("radCurYear"))), 1);
    EXPECT_EQ(group->id(shelltest::child<QRadioButton>(&dialog, QStringLiteral("radPriorYears"))), 2);
    search(&dialog, "radCurYear");
    ASSERT_TRUE(waitIdle(&dialog));
    QStringList rows = rowsOf(&dialog);
    rows.sort();
    // The documents folder lies in home: its file is met twice.
    QStringList expected{file("Documents/brindlewharf/2025/doc.r25"), file("Documents/brindlewharf/2025/doc.r25"),
                         file("a/b/Y.R25"), file("a/x.r25")};
    expected.sort();
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(label(&dialog), QStringLiteral("search stopped"));
    EXPECT_EQ(linesOf(results), rowsOf(&dialog));

    // The next dialog starts from the results file.
    DlgFindFiles next(QStringLiteral("Find Return Files"), results, nullptr);
    EXPECT_EQ(rowsOf(&next), rowsOf(&dialog));
}

TEST_F(FindFiles, TheYearsBeforeFindOnlyTheirThreeSuffixes)
{
    DlgFindFiles dialog(QStringLiteral("Find"), results, nullptr);
    search(&dialog, "radPriorYears");
    ASSERT_TRUE(waitIdle(&dialog));
    QStringList rows = rowsOf(&dialog);
    rows.sort();
    EXPECT_EQ(rows, (QStringList{file("old/a.r23"), file("old/b.r22"), file("old/c.r21")}));
    EXPECT_EQ(DlgFindFiles::ExtensionsOf(2), (QStringList{"r23", "r22", "r21"}));
}

TEST_F(FindFiles, OnlyTheSecondSearchAddsTheDriveRoots)
{
    DlgFindFiles dialog(QStringLiteral("Find"), results, nullptr);
    const QStringList roots = DlgFindFiles::DriveRoots();
    const QStringList plain = dialog.NextSearchFolders();
    ASSERT_EQ(plain.size(), 8);
    EXPECT_EQ(plain[6], home.path());
    search(&dialog, "radLastYear");
    ASSERT_TRUE(waitIdle(&dialog));
    EXPECT_EQ(dialog.NextSearchFolders(), plain + roots);
    // The second search walks the drives: stopped at once, it still counts as finished.
    search(&dialog, "radLastYear");
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnStop"))->click();
    ASSERT_TRUE(waitIdle(&dialog));
    EXPECT_EQ(label(&dialog), QStringLiteral("search stopped"));
    EXPECT_EQ(dialog.NextSearchFolders(), plain);
}

TEST_F(FindFiles, StopWritesTheRowsAndBusyCommandsAreRefused)
{
    {
        QFile f(results);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write("abc\n  /kept/one.r25  \n\n/kept/two.r24\n");
    }
    DlgFindFiles dialog(QStringLiteral("Find"), results, nullptr);
    EXPECT_EQ(rowsOf(&dialog), (QStringList{"/kept/one.r25", "/kept/two.r24"}));
    search(&dialog, "radCurYear");
    // The end of a search is handled on this thread: until then the dialog is searching.
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnClear"))->click();
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnOpen"))->click();
    EXPECT_EQ(seenTexts(), (QStringList{"Please stop the search process first", "Please stop the search process first"}));
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnStop"))->click();
    ASSERT_TRUE(waitIdle(&dialog));
    EXPECT_EQ(label(&dialog), QStringLiteral("search stopped"));
    EXPECT_EQ(linesOf(results), rowsOf(&dialog));
    EXPECT_EQ(rowsOf(&dialog).mid(0, 2), (QStringList{"/kept/one.r25", "/kept/two.r24"}));

    // Clearing does not touch the file.
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnClear"))->click();
    EXPECT_TRUE(rowsOf(&dialog).isEmpty());
    EXPECT_FALSE(linesOf(results).isEmpty());
}

TEST_F(FindFiles, AMissingResultsFileOrRowFileIsHandledQuietlyOrWithTheMessage)
{
    {
        QFile f(results);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write("/no/such/file.r25\n");
    }
    DlgFindFiles dialog(QStringLiteral("Find"), results, nullptr);
    auto* list = shelltest::child<QListView>(&dialog, QStringLiteral("listView"));
    list->setCurrentIndex(list->model()->index(0, 0));
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnOpen"))->click();
    EXPECT_EQ(seenTexts(), QStringList{"cannot read this file"});
    EXPECT_EQ(dialog.result(), 0);

    DlgFindFiles empty(QStringLiteral("Find"), home.filePath(QStringLiteral("none/findfiles.csv")), nullptr);
    EXPECT_TRUE(rowsOf(&empty).isEmpty());
}

TEST_F(FindFiles, ASearchWithoutAYearWarnsAndStartsNothing)
{
    DlgFindFiles dialog(QStringLiteral("Find"), results, nullptr);
    tabtest::MessageBoxAnswerer answer([](const QString&) { return QMessageBox::Ok; });
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnSearch"))->click();
    EXPECT_EQ(answer.texts, QStringList{"Please choose search file option first!"});
    EXPECT_FALSE(dialog.IsSearching());
}

TEST_F(FindFiles, ClosingDuringAWalkStopsTheWorkerBeforeTheDialogGoes)
{
    for (const char* how : {"close", "escape", "destroy"}) {
        SCOPED_TRACE(how);
        auto dialog = std::make_unique<DlgFindFiles>(QStringLiteral("Find"), results, nullptr);
        dialog->show();
        search(dialog.get(), "radCurYear");
        ASSERT_TRUE(dialog->IsSearching());
        if (QLatin1String(how) == QLatin1String("close"))
            shelltest::child<QPushButton>(dialog.get(), QStringLiteral("btnClose"))->click();
        else if (QLatin1String(how) == QLatin1String("escape"))
            dialog->reject();
        if (QLatin1String(how) != QLatin1String("destroy")) {
            EXPECT_FALSE(dialog->IsSearching());
            EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
            EXPECT_EQ(label(dialog.get()), QStringLiteral("search stopped"));
        }
        dialog.reset();
    }
}

TEST_F(FindFiles, TheMainWindowRunsTheDialogAndCloseEndsItRejected)
{
    shelltest::Shell shell;
    MainWindow window(*shell.context);
    int result = -1;
    QString title;
    shelltest::whenModalOpens<DlgFindFiles>([&](DlgFindFiles* dialog) {
        title = dialog->windowTitle();
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnClose"))->click();
        result = dialog->result();
    });
    window.findChild<QAction*>(QStringLiteral("actionFind_Return_Files"))->trigger();
    EXPECT_EQ(title, QStringLiteral("Find Return Files"));
    EXPECT_EQ(result, int(QDialog::Rejected));
    EXPECT_TRUE(seenTexts().isEmpty());
}
