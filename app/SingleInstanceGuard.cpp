#include "SingleInstanceGuard.h"
#include <QDir>

namespace {
QString guardKey(const QString& title)
{
    QByteArray bytes = title.toUtf8() + QByteArray("_brwf");
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

QString lockPath(const QString& folder, const QString& key)
{
    QString name = key;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QDir(folder).filePath(name + QStringLiteral(".lock"));
}
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& title, const QString& folder)
    : m_title(title), m_key(guardKey(title)), m_lockPath(lockPath(folder, m_key)), m_lock(m_lockPath)
{
    // Only a marker whose process has ended is stale: a program may run for days.
    m_lock.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::IsAnotherRunning()
{
    if (m_lock.isLocked())
        return false;
    if (m_lock.tryLock(0)) {
        m_lock.unlock();
        return false;
    }
    return m_lock.error() == QLockFile::LockFailedError;
}

bool SingleInstanceGuard::TryToRun()
{
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return true;
    return m_lock.error() != QLockFile::LockFailedError;
}
