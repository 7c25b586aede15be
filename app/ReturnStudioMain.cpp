#include "ReturnStudioMain.h"
#include "AppMessages.h"
#include "DocumentBatchCalculator.h"
#include "FormkitMessages.h"
#include "MainWidgetFactory.h"
#include "PrintResultBatch.h"
#include "SingleInstanceGuard.h"
#include "TabWndApp.h"
#include <QDebug>
#include <QIcon>
#include <QSslSocket>
#include <QWidget>
#include <memory>

namespace {
// The batch answerer writes into the application object's log: it must go first.
struct AnswererReset {
    ~AnswererReset() { setMessageAnswerer(nullptr); }
};

bool isBatchRun(const QStringList& args)
{
    return args.size() > 2 && args.at(1).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}
} // namespace

int ReturnStudioMain(int& argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    std::unique_ptr<TabWndApp> app(CreateTabWndApp(argc, argv));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRINDLE_VERSION));
    const QString title = QStringLiteral("Brindlewharf 2025 for EFile") + QStringLiteral(" (Special)");

    // Arguments as the system gives them (UTF-8 file names), not byte by byte.
    const QStringList args = QCoreApplication::arguments();
    const bool batch = isBatchRun(args);
    SetBatchReturnCalculator(std::make_unique<DocumentBatchCalculator>());
    AnswererReset answererReset;
    if (batch) {
        app->SetBatchMode(true);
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

    SingleInstanceGuard guard(title);
    if (!guard.TryToRun() && !app->AllowSecondInstance())
        AppMsgInformation(QStringLiteral("%1 is already running!").arg(title), nullptr);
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
