#include "FormkitTypes.h"
#include <QApplication>
#include <QDebug>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brindlewharf 2025"));
    QApplication::setApplicationVersion(QStringLiteral(BRINDLE_VERSION));
    qInfo().noquote() << "Brindlewharf 2025 returnstudio" << BRINDLE_VERSION << "file version"
                      << formkit::kCurrentFileVersion;
    return 0;
}
