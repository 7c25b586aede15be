#pragma once
#include <QThread>

class TddWebService;

// The data half of a fetch, started by the listener's call-back: the get requests, the parse
// and the store. One run per call-back; it ends on its own and is never terminated.
class ThreadTDDGetData : public QThread {
    Q_OBJECT
public:
    ThreadTDDGetData(TddWebService* client, QObject* parent);

protected:
    void run() override;

private:
    TddWebService* m_client;
};
