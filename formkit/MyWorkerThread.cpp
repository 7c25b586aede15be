#include "MyWorkerThread.h"
#include <QMutexLocker>

MyWorkerThread::MyWorkerThread(QObject* parent) : QThread(parent) {}

MyWorkerThread::~MyWorkerThread()
{
    // Never leave a running thread behind its object.
    cancel();
    wait();
}

void MyWorkerThread::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_bCancel = true;
}

bool MyWorkerThread::isCancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_bCancel;
}

bool MyWorkerThread::checkStrInStrList(const QString& text, const QStringList& list, bool caseSensitive)
{
    return list.contains(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
