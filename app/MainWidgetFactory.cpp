#include "MainWidgetFactory.h"
#include "MainWindow.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

QWidget* CreateMainWidget()
{
    MainWindow* window = GetMainWindow();
    // Nobody can see or close a window on the offscreen platform (tests, machines without a
    // display): the program ends as soon as the window has been shown.
    if (window && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qInfo("offscreen platform: the program ends once its window is shown");
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return window;
}
