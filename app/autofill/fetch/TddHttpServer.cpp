#include "TddHttpServer.h"
#include "AppLogFiles.h"
#include "FormkitTemplates.h"
#include "QServerSocket.h"
#include "ThreadTDDGetData.h"
#include "ThreadTDDGetWebAuth.h"
#include <QCoreApplication>
#include <QTcpSocket>
#include <exception>

namespace {

// The token of a call-back request line "GET <route>?t=<token> HTTP/x"; false when the line
// is no call-back of that route.
bool callbackToken(const QByteArray& path, const QByteArray& route, QByteArray& token)
{
    const QByteArray prefix = route + "?t=";
    if (!path.startsWith(prefix))
        return false;
    token = path.mid(prefix.size());
    return true;
}

// A token as it stands on the request line, still percent-encoded: printable ASCII alone (a
// NUL there would cut it short on its way to the client).
bool printableToken(const QByteArray& token)
{
    for (const char c : token)
        if (uchar(c) <= 0x20 || uchar(c) > 0x7e)
            return false;
    return true;
}

// A browser's Host header names this computer; a request without one (HTTP/1.0) passes.
bool loopbackHost(const QByteArray& request)
{
    const QList<QByteArray> lines = request.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (!line.toLower().startsWith("host:"))
            continue;
        QByteArray host = line.mid(5).trimmed().toLower();
        if (host.startsWith("[::1]"))
            return true;
        const int colon = host.indexOf(':');
        if (colon >= 0)
            host.truncate(colon);
        return host == "127.0.0.1" || host == "localhost";
    }
    return true;
}

} // namespace

TddCallbackRequest ReadTddCallbackRequest(const QByteArray& request)
{
    TddCallbackRequest read;
    // The request line alone decides; headers (a Referer naming a route) change nothing.
    const int end = request.indexOf('\n');
    const QByteArray line = (end < 0 ? request : request.left(end)).trimmed();
    const QList<QByteArray> parts = line.split(' ');
    const QByteArray path =
        parts.size() == 3 && parts[0] == "GET" && parts[2].startsWith("HTTP/") ? parts[1] : QByteArray();
    if (path.contains("offline2468")) {
        read.kind = TddCallbackRequest::Offline;
        return read;
    }
    if (callbackToken(path, "/taxdata", read.token) || callbackToken(path, "/TAXDATA", read.token)
        || callbackToken(path, "/pwnoa", read.token)) {
        read.kind = TddCallbackRequest::Callback;
        read.validToken = loopbackHost(request) && printableToken(read.token)
            && TddWebService::isUsableToken(QByteArray::fromPercentEncoding(read.token));
    } else if (path == "/logout") {
        read.kind = TddCallbackRequest::Logout;
    }
    return read;
}

TddHttpServer* TddHttpServer::instance(TddProgressSink* sink)
{
    static TddHttpServer* server = nullptr;
    if (!server) {
        server = new TddHttpServer;
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, server, &TddHttpServer::stopWorkers);
    }
    server->setProgressDialog(sink);
    return server;
}

TddHttpServer::TddHttpServer() = default;

TddHttpServer::~TddHttpServer()
{
    stopWorkers();
    stopIfRunning();
}

void TddHttpServer::configure(const TddServiceSettings& settings)
{
    m_client.setSettings(settings);
    m_configured = true;
}

void TddHttpServer::setProgressDialog(TddProgressSink* sink)
{
    if (!sink)
        m_client.awaitingCallback = false;
    m_client.setProgressSink(sink);
}

void TddHttpServer::log(const char* line)
{
    if (!m_client.settings().logFolder.isEmpty())
        AppendLogLine(m_client.settings().LogPath(1), CString(line));
}

int TddHttpServer::startServer(int port)
{
    stopIfRunning();
    auto* socket = new QServerSocket(static_cast<quint16>(port), this);
    if (!socket->isListening()) {
        delete socket;
        log("http server exception in start\n");
        return 200;
    }
    m_socket = socket;
    connect(m_socket, &QServerSocket::dataReceived, this, &TddHttpServer::dataReceived);
    log("http server up\n");
    return 0;
}

void TddHttpServer::stopServer()
{
    delete m_socket;
    m_socket = nullptr;
    log("http server down\n");
}

void TddHttpServer::stopIfRunning()
{
    if (m_socket)
        stopServer();
}

bool TddHttpServer::isRunning() const
{
    return m_socket != nullptr;
}

quint16 TddHttpServer::port() const
{
    return m_socket ? m_socket->serverPort() : 0;
}

void TddHttpServer::startWorker(QThread* thread)
{
    m_workers.removeAll(QPointer<QThread>());
    m_workers << thread;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

bool TddHttpServer::startWebAuthorisation()
{
    bool idle = false;
    if (!m_client.busy.compare_exchange_strong(idle, true))
        return false;
    m_client.clearStop();
    m_client.awaitingCallback = false;
    // Workers belong to the listener, which outlives every dialog; a dialog that goes away
    // unbinds itself, so a worker still running reports nowhere.
    startWorker(new ThreadTDDGetWebAuth(&m_client, this));
    return true;
}

void TddHttpServer::stopWorkers()
{
    m_client.requestStop();
    for (const QPointer<QThread>& t : m_workers)
        if (t)
            t->wait();
    m_workers.clear();
}

bool TddHttpServer::workersRunning() const
{
    for (const QPointer<QThread>& t : m_workers)
        if (t && t->isRunning())
            return true;
    return false;
}

void TddHttpServer::dataReceived(QTcpSocket* socket, QByteArray arrData)
{
    try {
        m_client.reportStatus(25);
        const TddCallbackRequest read = ReadTddCallbackRequest(arrData);
        if (read.kind == TddCallbackRequest::Offline)
            return;
        if (read.kind == TddCallbackRequest::Callback)
            m_client.reportStatus(30);
        const bool validToken = read.validToken;
        const bool signedOut = read.kind == TddCallbackRequest::Logout;
        bool accepted = false;
        bool startFetch = false;
        if (validToken) {
            accepted = true;
            // One call-back per sign-in, only while a dialog waits and no worker holds the client.
            bool idle = false;
            bool waiting = true;
            if (m_client.progressSink() && m_client.awaitingCallback.compare_exchange_strong(waiting, false)) {
                if (m_client.busy.compare_exchange_strong(idle, true)) {
                    m_client.setCallbackToken(read.token.constData());
                    startFetch = true;
                } else {
                    m_client.awaitingCallback = true;
                }
            }
        }
        QByteArray body;
        QByteArray answer = "HTTP/1.0 200 OK\n";
        if (accepted) {
            m_client.reportStatus(40);
            TemplateKeyMap keys;
            keys["crajsurl"] = CString(m_client.settings().signInScript);
            CString page;
            processTemplatePartInString(page, QStringLiteral(":/tdd/tdd/tdd_logouthtml.xmt"), keys, 0);
            body = QByteArray(page.GetString());
            answer += "Content-Type: text/html\n";
        } else {
            body = signedOut ? kSignedOut : kGreeting;
            answer += "Content-Type: text/plain\n";
        }
        answer += "Content-Length: " + QByteArray::number(body.size()) + "\n\n" + body;
        socket->write(answer);
        socket->flush();
        if (startFetch)
            startWorker(new ThreadTDDGetData(&m_client, this));
    } catch (...) {
        log("svr accept exception\n");
        m_client.reportStatus(1000, 0);
    }
}
