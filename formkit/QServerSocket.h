#pragma once
#include <QByteArray>
#include <QObject>

class QTcpServer;
class QTcpSocket;

// A small local TCP listener for a browser's call-back. It listens on 127.0.0.1 only, reads
// one request per connection (at most kMaxRequestBytes, until the end of its header block or
// until the read time is up) and hands it over in one dataReceived signal; the connection is
// closed once the slots have returned. A request larger than the limit is dropped unanswered.
class QServerSocket : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRequestBytes = 8192;
    static constexpr int kReadTimeoutMs = 2000;

    // port 0 lets the system choose (tests).
    QServerSocket(quint16 port, QObject* parent);
    ~QServerSocket() override;

    bool isListening() const;
    quint16 serverPort() const;
    QString errorString() const;

signals:
    void dataReceived(QTcpSocket* socket, QByteArray arrData);

private:
    void onNewConnection();
    void handOver(QTcpSocket* socket);

    QTcpServer* m_server;
};
