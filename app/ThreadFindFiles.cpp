#include "ThreadFindFiles.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <vector>

namespace {
constexpr qint64 kReportEveryMs = 4999;
}

ThreadFindFiles::ThreadFindFiles(QObject* parent) : MyWorkerThread(parent) {}

ThreadFindFiles::~ThreadFindFiles()
{
    cancel();
    wait();
}

void ThreadFindFiles::SetSearchLists(const QStringList& folders, const QStringList& extensions)
{
    m_folders = folders;
    m_extensions = extensions;
}

void ThreadFindFiles::run()
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    qint64 lastReport = start;
    int seconds = 0;
    const QString header = QStringLiteral("search ") + m_extensions.join(QLatin1Char(',')) + QStringLiteral(" from ")
                           + m_folders.join(QLatin1Char(','));
    // Hidden entries are left out by not asking for them; links are neither listed nor followed.
    const QDir::Filters filters = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QString& folder : m_folders) {
        emit statusChanged(header);
        emit progressChanged(seconds);
        std::vector<QString> pending{folder};
        while (!pending.empty()) {
            const QString dir = pending.back();
            pending.pop_back();
            const QFileInfoList entries = QDir(dir).entryInfoList(filters, QDir::Name);
            // Subfolders are walked in name order after the folder's own files.
            std::vector<QString> subfolders;
            for (const QFileInfo& entry : entries) {
                if (isCancelled())
                    return;
                if (entry.isDir()) {
                    subfolders.push_back(entry.absoluteFilePath());
                    continue;
                }
                const QString path = entry.absoluteFilePath();
                if (checkStrInStrList(entry.suffix(), m_extensions, false))
                    emit fileFound(path);
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                if (now - lastReport > kReportEveryMs) {
                    emit statusChanged(QStringLiteral("looking ") + path);
                    seconds = int((now - start) / 1000);
                    emit progressChanged(seconds);
                    lastReport = now;
                }
            }
            pending.insert(pending.end(), subfolders.rbegin(), subfolders.rend());
        }
    }
}
