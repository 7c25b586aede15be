#include "QServerSocket.h"
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
const char* const kBufferProperty = "qserversocket_request";
const char* const kDoneProperty = "qserversocket_done";
} // namespace

QServerSocket::QServerSocket(quint16 port, QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    // Loopback only: nothing outside this computer may reach the listener.
    m_server->listen(QHostAddress::LocalHost, port);
    connect(m_server, &QTcpServer::newConnection, this, &QServerSocket::onNewConnection);
}

QServerSocket::~QServerSocket()
{
    m_server->close();
}

bool QServerSocket::isListening() const
{
    return m_server->isListening();
}

quint16 QServerSocket::serverPort() const
{
    return m_server->serverPort();
}

QString QServerSocket::errorString() const
{
    return m_server->errorString();
}

void QServerSocket::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QPointer<QTcpSocket> guard(socket);
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, guard]() {
            if (guard)
                handOver(guard);
        });
        timer->start(kReadTimeoutMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, guard]() {
            if (!guard || guard->property(kDoneProperty).toBool())
                return;
            QByteArray buffer = guard->property(kBufferProperty).toByteArray() + guard->readAll();
            if (buffer.size() > kMaxRequestBytes) {
                guard->setProperty(kDoneProperty, true);
                guard->abort();
                guard->deleteLater();
                return;
            }
            guard->setProperty(kBufferProperty, buffer);
            if (buffer.contains("\r\n\r\n") || buffer.contains("\n\n"))
                handOver(guard);
        });
    }
}

void QServerSocket::handOver(QTcpSocket* socket)
{
    if (socket->property(kDoneProperty).toBool())
        return;
    socket->setProperty(kDoneProperty, true);
    const QByteArray request = socket->property(kBufferProperty).toByteArray();
    if (!request.isEmpty())
        emit dataReceived(socket, request);
    socket->flush();
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}
