#pragma once
#include "ActionShowReturn.h"
#include "AppTestSupport.h"
#include "CT1AppConfig.h"
#include "MainWindow.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnTabWidget.h"
#include "SecretProtector.h"
#include "ShellContext.h"
#include "TestMessages.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>

namespace shelltest {

// The parts of the application object on a temporary store.
struct Shell {
    apptest::TempStore store;
    CT1AppConfig config;
    SecretProtector secrets;
    ReturnFileEntriesModel recentFiles;
    std::unique_ptr<ShellContext> context;

    Shell() : secrets(store.dir.filePath(QStringLiteral("userkey.bin")))
    {
        context = std::make_unique<ShellContext>(config, store.db, secrets, recentFiles);
        context->SetRunFolder(store.dir.filePath(QStringLiteral("run")));
        TestMessages::clear();
        // A window closed by a test must not end the event loops of the tests after it.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // A recent-files row with a fixed open time.
    void addRecentFile(const QString& name1, const QString& name2, const QString& path, const QString& openTime)
    {
        QSqlQuery q(store.db.Database());
        q.prepare(
            QStringLiteral("insert into tb_retfile (name1, name2, filepath, open_time) values (:n1, :n2, :p, :t)"));
        q.bindValue(QStringLiteral(":n1"), name1);
        q.bindValue(QStringLiteral(":n2"), name2);
        q.bindValue(QStringLiteral(":p"), path);
        q.bindValue(QStringLiteral(":t"), openTime);
        ASSERT_TRUE(q.exec());
    }

    int rowsOfPath(const QString& path)
    {
        QSqlQuery q(store.db.Database());
        q.prepare(QStringLiteral("select count(*) from tb_retfile where filepath=:p"));
        q.bindValue(QStringLiteral(":p"), path);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }
};

// A main window that records the files it is asked to open instead of reading them.
class RecordingMainWindow : public MainWindow {
public:
    using MainWindow::MainWindow;
    void OpenReturnFile(const QString& path) override { opened << path; }
    QStringList opened;
};

// A return tab with the answers a test gives it.
class FakeReturnTab : public ReturnTabWidget {
public:
    FakeReturnTab(const QString& displayName, MainWindow* window, int tabNumber)
        : m_displayName(displayName), m_window(window)
    {
        const QString name = QStringLiteral("Return %1").arg(tabNumber);
        m_action = new ActionShowReturn(this, name + QStringLiteral(" - ") + displayName, window);
        m_action->setObjectName(name);
    }
    ~FakeReturnTab() override { delete m_action; }

    QString GetDisplayName() const override { return m_displayName; }
    void UpdateResultLines() override { m_window->SetReturnSummaryText(QStringLiteral("summary of ") + m_displayName); }
    bool IsChanged() const override { return changed; }
    bool HasFile() const override { return hasFile; }
    QString FilePath() const override { return hasFile ? filePath : QString(); }
    void CommitCurrentPage() override { events << QStringLiteral("commit"); }
    bool QueryClose() override
    {
        events << QStringLiteral("query close");
        return mayClose;
    }
    void SetFontSize(int points) override { fontSize = points; }
    bool ToggleMaximizeView() override
    {
        treeShown = !treeShown;
        return treeShown;
    }
    void ApplyStyles() override { events << QStringLiteral("styles"); }
    ActionShowReturn* ShowAction() const override { return m_action; }

    bool changed = false;
    bool hasFile = true;
    QString filePath;
    bool mayClose = true;
    bool treeShown = true;
    int fontSize = 0;
    QStringList events;

private:
    QString m_displayName;
    MainWindow* m_window;
    ActionShowReturn* m_action;
};

// Runs the event loop until cond holds or the time is up; the result of cond.
inline bool waitUntil(const std::function<bool()>& cond, int milliseconds = 15000)
{
    QElapsedTimer clock;
    clock.start();
    while (!cond() && clock.elapsed() < milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return cond();
}

// Runs action on the next modal dialog of class T once it is open (from inside its own
// event loop), so that a test never waits on a dialog. A dialog that does not appear in
// time is not waited for; a dialog of another class that is open by then is closed and
// the test fails.
template <class T> void whenModalOpens(std::function<void(T*)> action, int milliseconds = 10000)
{
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action, milliseconds]() {
        if (T* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        } else if (clock->elapsed() > milliseconds) {
            timer->stop();
            timer->deleteLater();
            // Another dialog stands in the way: fail instead of waiting for ever.
            if (QWidget* other = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "unexpected dialog " << other->metaObject()->className();
                if (auto* dialog = qobject_cast<QDialog*>(other))
                    dialog->reject();
                else
                    other->close();
            }
        }
    });
    timer->start(10);
}

// The child of that class and object name; a missing one ends the test.
template <class T> T* child(const QObject* parent, const QString& name)
{
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found)
        throw std::runtime_error("no child named " + name.toStdString());
    return found;
}

// Answers the prior-year import's options with the choices shown (Import Return).
inline void importWhenAsked()
{
    whenModalOpens<QDialog>([](QDialog* dialog) {
        EXPECT_STREQ(dialog->metaObject()->className(), "DlgImportOption_Info");
        if (auto* import = dialog->findChild<QAbstractButton*>(QStringLiteral("btnImport")))
            import->click();
        else
            dialog->reject();
    });
}

inline QStringList seenTexts()
{
    QStringList texts;
    for (const TestMessages::Entry& e : TestMessages::seen())
        texts << QString(e.text);
    return texts;
}

} // namespace shelltest
