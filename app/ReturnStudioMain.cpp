#include "ReturnStudioMain.h"
#include "AppMessages.h"
#include "DocumentBatchCalculator.h"
#include "FormkitMessages.h"
#include "MainWidgetFactory.h"
#include "PrintResultBatch.h"
#include "SingleInstanceGuard.h"
#include "TabWndApp.h"
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QSslSocket>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {
// Exit code of a second copy that cannot ask its user whether to go on.
constexpr int kExitAlreadyRunning = 3;

// The batch answerer writes into the application object's log: it must go first.
struct AnswererReset {
    ~AnswererReset() { setMessageAnswerer(nullptr); }
};

bool isBatchRun(const QStringList& args)
{
    return args.size() > 2 && args.at(1).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}

// The same decision on the arguments as the system gives them, before Qt has read them.
bool isBatchRun(int argc, char** argv)
{
    return argc > 2 && argv[1] && qstricmp(argv[1], "printresult") == 0;
}

// The batch mode needs no display, and a program started without one would end in the
// platform plug-in's abort: both run on the offscreen platform unless the user chose one.
void chooseHeadlessPlatform(bool batch)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    const bool display = true;
#endif
    if (batch || !display)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Nobody can see a box on these platforms, so nobody can close one.
bool isHeadlessPlatform()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}
} // namespace

int ReturnStudioMain(int& argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    chooseHeadlessPlatform(isBatchRun(argc, argv));
    std::unique_ptr<TabWndApp> app(CreateTabWndApp(argc, argv));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRINDLE_VERSION));
    const QString title = QStringLiteral("Brindlewharf 2025 for EFile") + QStringLiteral(" (Special)");

    // Arguments as the system gives them (UTF-8 file names), not byte by byte.
    const QStringList args = QCoreApplication::arguments();
    const bool batch = isBatchRun(args);
    const bool headless = isHeadlessPlatform();
    SetBatchReturnCalculator(std::make_unique<DocumentBatchCalculator>());
    AnswererReset answererReset;
    if (batch)
        app->SetBatchMode(true);
    if (batch || headless) {
        // Every message goes to the log and standard error instead of a box nobody can close.
        TabWndApp* target = app.get();
        InstallBatchMessageAnswerer([target](const CString& line) { target->WriteLog(line); });
    }

    if (app->InitApp() != 0)
        return -1;

    if (batch) {
        const QString list = args.size() > 3 ? args.at(3) : QString();
        qInfo().noquote() << QStringLiteral("print result ") + list;
        const int result = PrintResultBatch(args.at(2), list);
        return result == 0 ? 0 : 2;
    }

    // Per user: the marker lies in the user's own run folder.
    SingleInstanceGuard guard(title, QString(app->m_strRunFolder));
    if (!guard.TryToRun() && !app->AllowSecondInstance()) {
        const QString text = QStringLiteral("%1 is already running!").arg(title);
        if (headless) {
            // No one can answer the box: say it and end, leaving the running copy's settings alone.
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
            app->WriteLog(text);
            app->SetSaveOnExit(false);
            return kExitAlreadyRunning;
        }
        AppMsgInformation(text, nullptr);
    }
    if (!QSslSocket::supportsSsl())
        AppMsgInformation(QStringLiteral("This system's SSL/TLS (%1/%2), please email these details and OS version for "
                                         "support.")
                              .arg(QSslSocket::sslLibraryBuildVersionString())
                              .arg(QSslSocket::sslLibraryVersionNumber()),
                          nullptr);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/images/efile-2025.ico")));

    QWidget* window = CreateMainWidget();
    if (!window) {
        qInfo("no main window in this build");
        return 0;
    }
    app->SetMainWidget(window);
    window->setGeometry(app->GetSavedWindowRect());
    window->setMinimumSize(768, 480);
    window->show();
    return app->exec();
}
