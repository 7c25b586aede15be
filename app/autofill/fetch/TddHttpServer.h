#pragma once
#include "TddWebService.h"
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <atomic>

class QServerSocket;
class QTcpSocket;
class QThread;

// What one request to the local listener asks, from its request line "GET <path> HTTP/x"
// alone (and its Host header for a call-back): a call-back of the sign-in with its token
// (still percent-encoded), the sign-out page, the offline probe (no answer) or nothing known.
struct TddCallbackRequest {
    enum Kind { Other, Callback, Logout, Offline };
    Kind kind = Other;
    QByteArray token;
    // A call-back from this computer with a token of printable ASCII whose decoding is usable
    // (TddWebService::isUsableToken).
    bool validToken = false;
};
TddCallbackRequest ReadTddCallbackRequest(const QByteArray& request);

// The local listener that the browser calls back after the user signed in at the tax
// authority, and the holder of the program's one auto-fill client. It listens on 127.0.0.1
// only, reads the request line alone, and accepts one call-back per sign-in, only while a
// progress dialog waits for it; the accepted call-back starts the data thread.
class TddHttpServer : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kGreeting = "Hello from Brindlewharf 2025";
    static constexpr const char* kSignedOut = "You have logged out of CRA secure session!";

    // The program's listener, bound to that sink (its thread parent is the dialog).
    static TddHttpServer* instance(TddProgressSink* sink);
    TddHttpServer();
    ~TddHttpServer() override;

    TddWebService& client() { return m_client; }
    // The service settings, given once by the program (or a test) before the first fetch.
    void configure(const TddServiceSettings& settings);
    bool isConfigured() const { return m_configured; }
    // Binds the client's reports to the sink; null unbinds and withdraws a waiting sign-in.
    void setProgressDialog(TddProgressSink* sink);

    // 0 listening; 200 when the port could not be opened (in use).
    int startServer(int port);
    void stopServer();
    void stopIfRunning();
    bool isRunning() const;
    quint16 port() const;

    // Starts the web-authorisation thread of a fetch; false when the client is still busy
    // with an earlier one.
    bool startWebAuthorisation();
    // Asks running workers to stop and waits until they have (program end, tests).
    void stopWorkers();
    bool workersRunning() const;

public slots:
    void dataReceived(QTcpSocket* socket, QByteArray arrData);

private:
    void startWorker(QThread* thread);
    void log(const char* line);

    TddWebService m_client;
    QServerSocket* m_socket = nullptr;
    bool m_configured = false;
    QList<QPointer<QThread>> m_workers;
};
