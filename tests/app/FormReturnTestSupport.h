#pragma once
// Return tabs over real return files made by rstool, in a real main window.
#include "BaseTaxPage.h"
#include "CMultiProvsTaxMgr.h"
#include "DoubleLineEdit.h"
#include "Form_Return.h"
#include "MainWindowTestSupport.h"
#include "ReturnFileData.h"
#include "TabWndApp.h"
#include <QFileInfo>
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <unistd.h>

namespace tabtest {

// rstool is built beside the program.
inline QString rstool() { return QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath() + QStringLiteral("/rstool"); }

// Runs rstool; its exit code, -1 when it did not run.
inline int runRstool(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(rstool(), args);
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A code-14 deemed resident with 60000 of employment income: taxable income 60000 and a
// balance owing of 9332.15.
inline QStringList owingReturn()
{
    return {QStringLiteral("new"),        QStringLiteral("--juris"), QStringLiteral("14"),
            QStringLiteral("--set"),      QStringLiteral("fld_177=2"), QStringLiteral("--set"),
            QStringLiteral("fld_ws_101=60000"), QStringLiteral("--set"), QStringLiteral("fld_FirstName=Ann")};
}
const char kOwingSummary[] =
    "[Total Income]=60000.00 [Net Income]=60000.00 [Taxable Income]=60000.00 [Balance Due]=9332.15";
const char kOwingResultLine[] = "Ann [Bal. Due: 9332.15]";

inline QByteArray bytesOf(const QString& path) { return apptest::readAll(path); }

// A main window of the program on a temporary store, with return files in a folder of its
// own.
struct TabFixture : ::testing::Test {
    shelltest::Shell shell;
    QTemporaryDir files;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        AppTitle = QStringLiteral("Brindlewharf 2025");
        ASSERT_TRUE(QFileInfo::exists(rstool())) << "rstool is not built: " << rstool().toStdString();
        shell.config.m_RetPath = files.path();
        shell.config.m_BKColor = "#d0f1ff";
        window = std::make_unique<MainWindow>(*shell.context);
    }
    void TearDown() override
    {
        // Tabs may still hold pages waiting for deletion.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString path(const QString& name) const { return files.filePath(name); }

    // A return file made by rstool from args; its path.
    QString makeReturn(const QString& name, const QStringList& args = owingReturn())
    {
        const QString file = path(name);
        EXPECT_EQ(runRstool(args + QStringList{QStringLiteral("-o"), file}), 0);
        return file;
    }

    Form_Return* currentTab() const { return qobject_cast<Form_Return*>(window->CurrentReturnTab()); }

    // Opens a file through the window's open path; the new tab, or null.
    Form_Return* open(const QString& file)
    {
        const int before = window->OpenReturns();
        window->OpenReturnFile(file);
        return window->OpenReturns() > before ? currentTab() : nullptr;
    }

    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }

    QString statusText() const { return window->statusBar()->currentMessage(); }
};

// A tab fixture whose returns load the province plug-ins built beside the program.
struct PluginTabFixture : TabFixture {
    static QString programFolder() { return QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath(); }
    void SetUp() override
    {
        TabFixture::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
    }
    void TearDown() override
    {
        TabFixture::TearDown();
        CMultiProvsTaxMgr::SetPluginFolder(QString());
    }
};

// The amount entry of that name on any page of the tab.
inline DoubleLineEdit* amountEntry(Form_Return* tab, const QString& name)
{
    for (BaseTaxPage* page : tab->Pages())
        if (auto* e = page->findChild<DoubleLineEdit*>(name))
            return e;
    return nullptr;
}

// Text typed into an entry by the user, not yet finished.
inline void typeText(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);  // as typing does, this marks the entry modified
}

// Types text into an amount entry and finishes it the way a user does.
inline void typeAmount(DoubleLineEdit* edit, const QString& text)
{
    typeText(edit, text);
    emit edit->editingFinished();
}

// Shows the current person's form of that type in the tab, as a click in the form tree does;
// the pages shown, empty when the person has no such form.
inline QList<BaseTaxPage*> showForm(Form_Return* tab, int type)
{
    CTaxData_Form* form = tab->ReturnData()->GetCurrentForm(type, 0, false);
    EXPECT_TRUE(form) << type;
    if (!form)
        return {};
    tab->ShowForm(-1, form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return tab->Pages();
}

// The class names of the pages, in order.
inline QStringList classesOf(const QList<BaseTaxPage*>& pages)
{
    QStringList names;
    for (BaseTaxPage* p : pages)
        names << QString::fromLatin1(p->metaObject()->className());
    return names;
}

inline QString labelText(const QWidget* tab, const char* name)
{
    return shelltest::child<QLabel>(tab, QLatin1String(name))->text();
}

// Answers every message box that opens with the button its answer function picks, and
// records the texts, until it goes out of scope.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(std::function<QMessageBox::StandardButton(const QString&)> answer)
        : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == m_last)
                return;
            m_last = box;
            texts << box->text();
            if (QAbstractButton* button = box->button(m_answer(box->text())))
                button->click();
            else
                box->reject();
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    std::function<QMessageBox::StandardButton(const QString&)> m_answer;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

inline bool runningAsRoot() { return geteuid() == 0; }

} // namespace tabtest
