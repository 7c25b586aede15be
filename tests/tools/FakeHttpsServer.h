#pragma once
#include "TestCertificates.h"
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <memory>

class QObject;
class QThread;

// The plumbing of the tests' stand-ins for outside web services: HTTPS on 127.0.0.1 with a
// port the system picks, on a thread of its own (the program's clients block while they
// wait). It reads each request whole, records it and answers with what the stand-in's
// respond() gives. Certificates come from TestCertificates; a client trusts them only when
// the test adds the authority (QWebClient::setExtraCaCertificates).
class FakeHttpsServer {
public:
    // One answer: the HTTP status, body and content type, or no answer at all (the connection
    // stays open).
    struct Answer {
        int status = 200;
        QByteArray body;
        bool silent = false;
        QByteArray contentType = "text/xml; charset=utf-8";
    };
    // One received request: its first line, method, path, headers (names in lower case) and
    // body.
    struct Request {
        QByteArray line;
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    explicit FakeHttpsServer(const TestCertificates& certificates = TestCertificates::shared());
    virtual ~FakeHttpsServer();
    FakeHttpsServer(const FakeHttpsServer&) = delete;
    FakeHttpsServer& operator=(const FakeHttpsServer&) = delete;

    // Listens on 127.0.0.1; false when it could not.
    bool start();
    quint16 port() const { return m_port; }
    // "127.0.0.1:<port>", the form of the host settings.
    QString host() const;
    // "https://127.0.0.1:<port>".
    QString baseAddress() const;

    QList<Request> requests() const;
    int requestCount() const;

protected:
    // Called on the server's thread for every request, after it was recorded. Stand-ins
    // guard their own data with lock().
    virtual Answer respond(const Request& request) = 0;
    QMutex& lock() const { return m_lock; }
    // Stops the thread; a derived stand-in calls it first in its destructor, so that no
    // request reaches a half-destroyed object.
    void stop();

private:
    class Worker;
    friend class Worker;
    void record(const Request& request);

    const TestCertificates& m_certificates;
    std::unique_ptr<QThread> m_thread;
    QObject* m_anchor = nullptr;  // lives on the thread: calls go there through it
    Worker* m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_lock;
    QList<Request> m_requests;
};
