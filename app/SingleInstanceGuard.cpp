#include "SingleInstanceGuard.h"

namespace {
QString guardKey(const QString& title)
{
    QByteArray bytes = title.toUtf8() + QByteArray("_brwf");
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& title)
    : m_title(title), m_key(guardKey(title)), m_memory(m_key)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_memory.isAttached())
        m_memory.detach();
}

bool SingleInstanceGuard::IsAnotherRunning()
{
    if (m_memory.isAttached())
        return false;
    if (!m_memory.attach(QSharedMemory::ReadOnly))
        return false;
    // Detaching as the last user removes a segment whose owner died without releasing it;
    // only a segment that a live process still holds can be attached a second time.
    m_memory.detach();
    if (!m_memory.attach(QSharedMemory::ReadOnly))
        return false;
    m_memory.detach();
    return true;
}

bool SingleInstanceGuard::TryToRun()
{
    if (m_memory.isAttached())
        return true;
    if (IsAnotherRunning())
        return false;
    return m_memory.create(8, QSharedMemory::ReadWrite);
}
