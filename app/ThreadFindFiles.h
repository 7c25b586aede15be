#pragma once
#include "MyWorkerThread.h"
#include <QStringList>

// Walks folder trees for files with one of the given suffixes. Every find and every status
// text goes to the GUI thread by queued signal; the worker keeps no pointer into the dialog.
class ThreadFindFiles : public MyWorkerThread {
    Q_OBJECT
public:
    explicit ThreadFindFiles(QObject* parent);
    ~ThreadFindFiles() override;

    // Set before the thread starts; only read by it afterwards.
    void SetSearchLists(const QStringList& folders, const QStringList& extensions);

signals:
    void fileFound(const QString& path);
    void statusChanged(const QString& text);

protected:
    void run() override;

private:
    QStringList m_folders;
    QStringList m_extensions;
};
