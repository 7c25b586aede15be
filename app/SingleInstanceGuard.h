#pragma once
#include <QSharedMemory>
#include <QString>

// Marks a running program with a small shared-memory segment named after the title.
// A segment left behind by a process that was killed does not count as a running program.
class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& title);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    bool IsAnotherRunning();
    bool TryToRun();
    const QString& key() const { return m_key; }

private:
    QString m_title;
    QString m_key;
    QSharedMemory m_memory;
};
