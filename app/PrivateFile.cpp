#include "PrivateFile.h"
#include "FormkitFolders.h"
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OpenPrivateFile(QFile& file, QIODevice::OpenMode mode)
{
    if (!(mode & QIODevice::WriteOnly) || file.fileName().isEmpty())
        return false;
    int flags = O_CREAT | O_CLOEXEC | O_NOFOLLOW;
    flags |= (mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    if (mode & QIODevice::Truncate)
        flags |= O_TRUNC;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    const QByteArray path = QFile::encodeName(file.fileName());
    int fd;
    do {
        fd = ::open(path.constData(), flags, S_IRUSR | S_IWUSR);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool MakePrivateFolder(const QString& path)
{
    if (!makeFolderExists(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
