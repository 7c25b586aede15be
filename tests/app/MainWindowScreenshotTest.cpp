#include "MainWindowTestSupport.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QWindow>

using shelltest::Shell;
using shelltest::waitUntil;

// The main window as a user first sees it, with two recent returns on the start page. With
// BRINDLE_SCREENSHOT_DIR set the picture is written there (run under Xvfb with
// QT_QPA_PLATFORM=xcb for a picture of the real window system).
TEST(MainWindowScreenshot, TheStartPageListsTwoRecentReturns)
{
    Shell shell;
    AppTitle = QStringLiteral("Brindlewharf 2025");
    shell.addRecentFile(QStringLiteral("Ann Lee"), QString(), QStringLiteral("/home/ann/Documents/returns/Ann_Lee.r25"),
                        QStringLiteral("2026-03-12 10:30:00"));
    shell.addRecentFile(QStringLiteral("Bob Roy"), QStringLiteral("Cleo Roy"),
                        QStringLiteral("/home/ann/Documents/returns/Bob_Roy_Cleo_Roy.r25"),
                        QStringLiteral("2026-03-10 09:00:00"));
    MainWindow window(*shell.context);
    window.setGeometry(20, 60, 1270, 673);
    window.show();
    ASSERT_TRUE(waitUntil(
        [&window] { return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed(); }));
    waitUntil([] { return false; }, 300);

    const QTableView* table = shelltest::child<QTableView>(window.StartPage(), QStringLiteral("tableView"));
    EXPECT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(table->model()->index(1, 0).data().toString(), QStringLiteral("Bob Roy & Cleo Roy"));

    const bool windowSystem = QGuiApplication::platformName() != QLatin1String("offscreen");
    const QPixmap picture = windowSystem ? window.screen()->grabWindow(window.winId()) : window.grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), window.size() * picture.devicePixelRatio());
    // Not a blank picture: the window shows more than one colour.
    const QImage image = picture.toImage();
    EXPECT_NE(image.pixel(5, 5), image.pixel(image.width() / 2, image.height() / 2));

    const QString folder = QString::fromLocal8Bit(qgetenv("BRINDLE_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("mainwindow-start-page.png"))));
    }
}
