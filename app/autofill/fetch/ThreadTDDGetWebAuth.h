#pragma once
#include <QThread>

class TddWebService;

// The web-authorisation half of a fetch: the stage request, then the signed sign-in page in
// the user's browser. One run per fetch; it ends on its own and is never terminated.
class ThreadTDDGetWebAuth : public QThread {
    Q_OBJECT
public:
    ThreadTDDGetWebAuth(TddWebService* client, QObject* parent);

protected:
    void run() override;

private:
    TddWebService* m_client;
};
