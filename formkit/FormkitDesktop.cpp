#include "FormkitDesktop.h"
#include <QDesktopServices>
#include <QUrl>

bool showInFolder(const QString& folderPath)
{
    if (folderPath.isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath));
}
