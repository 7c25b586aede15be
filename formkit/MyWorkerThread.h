#pragma once
#include <QMutex>
#include <QStringList>
#include <QThread>

// A worker thread that can be asked to stop. The body reads isCancelled() at points where it
// may stop; results reach the GUI thread by queued signals. The end of the work is QThread's
// own finished signal.
class MyWorkerThread : public QThread {
    Q_OBJECT
public:
    explicit MyWorkerThread(QObject* parent = nullptr);
    ~MyWorkerThread() override;

    // Asks the body to stop at its next check; returns at once.
    void cancel();
    bool isCancelled() const;

    // Whether text is one of the list, ignoring case unless caseSensitive.
    static bool checkStrInStrList(const QString& text, const QStringList& list, bool caseSensitive);

signals:
    void progressChanged(int value);

private:
    mutable QMutex m_mutex;
    bool m_bCancel = false;
};
