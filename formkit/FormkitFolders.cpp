#include "FormkitFolders.h"
#include <QDir>
#include <QFileInfo>

bool makeFolderExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}
