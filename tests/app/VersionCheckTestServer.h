#pragma once
#include "TestCertificates.h"
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

namespace versiontest {

using TestCertificates = ::TestCertificates;

// The product's information page on 127.0.0.1 over TLS: it answers every request with
// the body it is given, or never answers at all.
class LocalInfoServer : public QTcpServer {
public:
    LocalInfoServer(const TestCertificates& certificates) : m_certificates(certificates) {}

    bool start() { return listen(QHostAddress(QHostAddress::LocalHost), 0); }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(serverPort()); }

    QByteArray body;
    bool silent = false;
    QList<QByteArray> requestLines;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificates.server);
        socket->setPrivateKey(m_certificates.serverKey);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone); // no client certificate is asked for
        connect(socket, &QSslSocket::readyRead, this, [this, socket]() {
            QByteArray& received = m_received[socket];
            received += socket->readAll();
            if (!received.contains("\r\n\r\n") || m_answered.contains(socket))
                return;
            m_answered << socket;
            requestLines << received.left(received.indexOf("\r\n"));
            if (silent)
                return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, this, [this, socket]() {
            m_received.remove(socket);
            m_answered.removeAll(socket);
            socket->deleteLater();
        });
        socket->startServerEncryption();
    }

private:
    const TestCertificates& m_certificates;
    QHash<QSslSocket*, QByteArray> m_received;
    QList<QSslSocket*> m_answered;
};

} // namespace versiontest
