#include "ViewIntroduction.h"
#include "NewReturnWizard.h"
#include <QFileDialog>
#include "COneQOneChkboxDialog.h"
#include "MainWindowTestSupport.h"
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QUrl>

using shelltest::FakeReturnTab;
using shelltest::RecordingMainWindow;
using shelltest::seenTexts;
using shelltest::Shell;

namespace {
// Receives the addresses the desktop is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

struct StartPageTest : ::testing::Test {
    Shell shell;
    std::unique_ptr<RecordingMainWindow> window;
    QWidget* page = nullptr;

    void SetUp() override
    {
        const QString folder = shell.store.dir.path();
        shell.addRecentFile(QStringLiteral("Ann Lee"), QString(), folder + QStringLiteral("/ann.r25"),
                            QStringLiteral("2026-03-10 09:00:00"));
        shell.addRecentFile(QStringLiteral("Bob Roy"), QStringLiteral("Cleo Roy"), folder + QStringLiteral("/roy.r25"),
                            QStringLiteral("2026-03-12 10:30:00"));
        shell.addRecentFile(QStringLiteral("Dana Poe"), QString(), folder + QStringLiteral("/sub/poe.r25"),
                            QStringLiteral("2026-03-01 08:00:00"));
        window = std::make_unique<RecordingMainWindow>(*shell.context);
        page = window->StartPage();
        window->show();
    }

    QStringList listedNames() const
    {
        QStringList names;
        const QAbstractItemModel* m = shelltest::child<QTableView>(page, "tableView")->model();
        for (int r = 0; r < m->rowCount(); ++r)
            names << m->index(r, 0).data().toString();
        return names;
    }

    void selectRow(int row) { shelltest::child<QTableView>(page, "tableView")->selectRow(row); }

    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget()
                                                            : shelltest::child<QTableView>(page, "tableView"),
                                &press);
    }

    void focusTable()
    {
        QApplication::setActiveWindow(window.get());
        shelltest::child<QTableView>(page, "tableView")->setFocus(Qt::OtherFocusReason);
    }
};
} // namespace

TEST_F(StartPageTest, TheFirstShowListsTheRecentReturnsNewestFirst)
{
    EXPECT_EQ(listedNames(), (QStringList{"Bob Roy & Cleo Roy", "Ann Lee", "Dana Poe"}));
    const QAbstractItemModel* m = shelltest::child<QTableView>(page, "tableView")->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tax Payer's Name"));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("2026-03-12 10:30:00"));
    EXPECT_EQ(shelltest::child<QTableView>(page, "tableView")->columnWidth(0), 508);
    EXPECT_EQ(shelltest::child<QTableView>(page, "tableView")->columnWidth(1), 168);
    EXPECT_TRUE(shelltest::child<QTableView>(page, "tableView")->verticalHeader()->isHidden());

    // A later show reloads the store: a return recorded meanwhile appears.
    window->actionShowWelcome();
    window->StartPage()->hide();
    shell.addRecentFile(QStringLiteral("Eve Fox"), QString(), QStringLiteral("/r/fox.r25"),
                        QStringLiteral("2026-03-20 08:00:00"));
    window->StartPage()->show();
    EXPECT_EQ(listedNames().first(), QStringLiteral("Eve Fox"));
    EXPECT_EQ(shelltest::child<QTableView>(page, "tableView")->columnWidth(0), 508);
}

TEST_F(StartPageTest, TheFilterMatchesTaxpayerAndSpouseNamesIgnoringCase)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"ann", {"Ann Lee"}},
        {"ROY", {"Bob Roy & Cleo Roy"}},
        {"cleo", {"Bob Roy & Cleo Roy"}},
        {"o", {"Bob Roy & Cleo Roy", "Dana Poe"}},
        {"nobody", {}},
    };
    for (const auto& c : cases) {
        shelltest::child<QLineEdit>(page, "edtFilter")->setText(QString::fromLatin1(c.first));
        EXPECT_EQ(listedNames(), c.second) << c.first;
    }
    shelltest::child<QPushButton>(page, "resetFilterButton")->click();
    EXPECT_EQ(shelltest::child<QLineEdit>(page, "edtFilter")->text(), QString());
    EXPECT_EQ(listedNames().size(), 3);
}

TEST_F(StartPageTest, OpenTakesTheSelectedRowThroughTheSorting)
{
    shelltest::child<QPushButton>(page, "openButton")->click();
    EXPECT_TRUE(window->opened.isEmpty());

    // Sorted by name descending the first row is Dana Poe's.
    shelltest::child<QTableView>(page, "tableView")->sortByColumn(0, Qt::DescendingOrder);
    selectRow(0);
    shelltest::child<QPushButton>(page, "openButton")->click();
    EXPECT_EQ(window->opened, QStringList{shell.store.dir.path() + QStringLiteral("/sub/poe.r25")});
}

TEST_F(StartPageTest, TheReturnKeyOpensTheSelectedRowOnlyFromTheTable)
{
    struct Case {
        const char* what;
        bool select;
        bool tableFocus;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    const Case cases[] = {
        {"Return in the table", true, true, Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", true, true, Qt::Key_Enter, Qt::KeypadModifier, false},
        {"Return in the filter", true, false, Qt::Key_Return, Qt::NoModifier, false},
        {"Return without a selection", false, true, Qt::Key_Return, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        window->opened.clear();
        shelltest::child<QTableView>(page, "tableView")->clearSelection();
        if (c.select)
            selectRow(1);
        QApplication::setActiveWindow(window.get());
        if (c.tableFocus)
            shelltest::child<QTableView>(page, "tableView")->setFocus(Qt::OtherFocusReason);
        else
            shelltest::child<QLineEdit>(page, "edtFilter")->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(shelltest::child<QTableView>(page, "tableView")->hasFocus(), c.tableFocus) << c.what;
        pressKey(c.key, c.modifiers);
        EXPECT_EQ(window->opened.size(), c.opens ? 1 : 0) << c.what;
        if (c.opens) {
            EXPECT_EQ(window->opened.first(), shell.store.dir.path() + QStringLiteral("/ann.r25"));
        }
    }
}

TEST_F(StartPageTest, OpeningWithTwoReturnsOpenShowsTheMaximumMessage)
{
    window->AddReturnTab(new FakeReturnTab(QStringLiteral("/r/a.r25"), window.get(), 1));
    window->AddReturnTab(new FakeReturnTab(QStringLiteral("/r/b.r25"), window.get(), 2));
    window->actionShowWelcome();
    TestMessages::clear();
    emit shelltest::child<QTableView>(page, "tableView")
        ->doubleClicked(shelltest::child<QTableView>(page, "tableView")->model()->index(0, 0));
    EXPECT_TRUE(window->opened.isEmpty());
    EXPECT_EQ(seenTexts(), QStringList{"Maximum number of returns are opened already. Please click 'Close' button on "
                                       "top to close a return first!"});
}

TEST_F(StartPageTest, RemoveWithoutASelectionAsksForOne)
{
    shelltest::child<QPushButton>(page, "delButton")->click();
    EXPECT_EQ(seenTexts(), QStringList{"Please choose a return file entry first."});
    EXPECT_EQ(listedNames().size(), 3);
}

TEST_F(StartPageTest, RemoveDropsTheEntryAndDeletesTheFileOnlyWhenAsked)
{
    struct Case {
        bool confirm;
        bool alsoDelete;
    };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        Shell s;
        const QString file = s.store.dir.filePath(QStringLiteral("kept.r25"));
        ASSERT_TRUE(apptest::writeFile(file, "return"));
        s.addRecentFile(QStringLiteral("Gus Hale"), QString(), file, QStringLiteral("2026-03-05 12:00:00"));
        s.addRecentFile(QStringLiteral("Ivy Jones"), QString(), QStringLiteral("/r/ivy.r25"),
                        QStringLiteral("2026-03-01 12:00:00"));
        RecordingMainWindow w(*s.context);
        QWidget* ui = w.StartPage();
        w.show();
        shelltest::child<QTableView>(ui, "tableView")->selectRow(0);

        QString question;
        shelltest::whenModalOpens<QMessageBox>([&](QMessageBox* box) {
            question = box->windowTitle() + QStringLiteral(" | ") + box->text() + QStringLiteral(" | ")
                       + box->checkBox()->text();
            EXPECT_FALSE(box->checkBox()->isChecked());
            box->checkBox()->setChecked(c.alsoDelete);
            box->button(c.confirm ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        shelltest::child<QPushButton>(ui, "delButton")->click();

        EXPECT_EQ(question,
                  QStringLiteral("Remove file entry from history list | Please confirm to remove the entry of "
                                 "this return file? | Also remove the file from hard drive"));
        EXPECT_EQ(shelltest::child<QTableView>(ui, "tableView")->model()->rowCount(), c.confirm ? 1 : 2);
        EXPECT_EQ(s.rowsOfPath(file), c.confirm ? 0 : 1);
        EXPECT_EQ(QFile::exists(file), !(c.confirm && c.alsoDelete));
    }
}

TEST_F(StartPageTest, TheContainingFolderIsShownOrCopiedForTheSelectedRow)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    window->StartPage()->gotoSelectedFolder();
    window->StartPage()->copySelectedFolder();
    EXPECT_TRUE(recorder.urls.isEmpty());

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Newest first: the third row is Dana Poe's, in the sub-folder.
    selectRow(2);
    window->StartPage()->gotoSelectedFolder();
    window->StartPage()->copySelectedFolder();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    const QString folder = shell.store.dir.path() + QStringLiteral("/sub");
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls.first(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), folder);
}

TEST_F(StartPageTest, TheButtonsRunTheWindowsCommands)
{
    // "New" starts the new-return wizard and "Import" asks for a prior-year file: both are
    // the window's own commands, answered here by closing what they open.
    bool wizardOpened = false;
    shelltest::whenModalOpens<NewReturnWizard>([&](NewReturnWizard* w) {
        wizardOpened = true;
        w->reject();
    });
    shelltest::child<QPushButton>(page, "newButton")->click();
    EXPECT_TRUE(wizardOpened);

    bool fileDialogOpened = false;
    shelltest::whenModalOpens<QFileDialog>([&](QFileDialog* d) {
        fileDialogOpened = true;
        d->reject();
    });
    shelltest::child<QPushButton>(page, "importButton")->click();
    EXPECT_TRUE(fileDialogOpened);
    EXPECT_TRUE(seenTexts().isEmpty());
}

#include "ViewIntroductionTest.moc"
