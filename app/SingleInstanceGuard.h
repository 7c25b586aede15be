#pragma once
#include <QLockFile>
#include <QString>

// Marks a running program with a lock file named after the title in the user's own run
// folder, so that it counts per user: another user's program never stands in the way. A
// marker left behind by a process that ended without releasing it does not count.
class SingleInstanceGuard {
public:
    SingleInstanceGuard(const QString& title, const QString& folder);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    bool IsAnotherRunning();
    // True when this program holds the marker afterwards, or when no marker can be kept in
    // the folder (then nobody can be seen running either).
    bool TryToRun();
    const QString& key() const { return m_key; }
    QString LockFilePath() const { return m_lockPath; }

private:
    QString m_title;
    QString m_key;
    QString m_lockPath;
    QLockFile m_lock;
};
