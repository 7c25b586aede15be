#include "FakeHttpsServer.h"
#include <QHostAddress>
#include <QMutexLocker>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <memory>

// The listener; lives and works on the server's own thread.
class FakeHttpsServer::Worker : public QTcpServer {
public:
    explicit Worker(FakeHttpsServer* owner) : m_owner(owner) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_owner->m_certificates.server);
        socket->setPrivateKey(m_owner->m_certificates.serverKey);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);  // no client certificate is asked for
        auto buffer = std::make_shared<QByteArray>();
        auto handled = std::make_shared<bool>(false);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer, handled]() {
            *buffer += socket->readAll();
            if (*handled)
                return;
            const int headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            request.line = lines.value(0).trimmed();
            const QList<QByteArray> first = request.line.split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            const int length = request.headers.value("content-length").toInt();
            if (buffer->size() < headerEnd + 4 + length)
                return;
            *handled = true;
            request.body = buffer->mid(headerEnd + 4, length);
            m_owner->record(request);
            const Answer answer = m_owner->respond(request);
            if (answer.silent)
                return;
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Fake\r\n";
            reply += "Content-Type: " + answer.contentType + "\r\nConnection: close\r\n";
            reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n";
            reply += answer.body;
            socket->write(reply);
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    FakeHttpsServer* m_owner;
};

FakeHttpsServer::FakeHttpsServer(const TestCertificates& certificates) : m_certificates(certificates) {}

FakeHttpsServer::~FakeHttpsServer() { stop(); }

void FakeHttpsServer::stop()
{
    if (!m_thread)
        return;
    Worker* server = m_server;
    QMetaObject::invokeMethod(
        m_anchor, [server]() { delete server; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_anchor;
    m_anchor = nullptr;
    m_server = nullptr;
    m_thread.reset();
}

bool FakeHttpsServer::start()
{
    if (m_thread)
        return m_port != 0;
    m_thread = std::make_unique<QThread>();
    m_anchor = new QObject;
    m_anchor->moveToThread(m_thread.get());
    m_thread->start();
    bool listening = false;
    QMetaObject::invokeMethod(
        m_anchor,
        [this, &listening]() {
            m_server = new Worker(this);
            listening = m_server->listen(QHostAddress(QHostAddress::LocalHost), 0);
            m_port = listening ? m_server->serverPort() : 0;
        },
        Qt::BlockingQueuedConnection);
    return listening;
}

QString FakeHttpsServer::host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

QString FakeHttpsServer::baseAddress() const { return QStringLiteral("https://") + host(); }

QList<FakeHttpsServer::Request> FakeHttpsServer::requests() const
{
    QMutexLocker locker(&m_lock);
    return m_requests;
}

int FakeHttpsServer::requestCount() const
{
    QMutexLocker locker(&m_lock);
    return m_requests.size();
}

void FakeHttpsServer::record(const Request& request)
{
    QMutexLocker locker(&m_lock);
    m_requests << request;
}
