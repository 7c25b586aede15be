#pragma once
#include "TestCertificates.h"
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <memory>

class QObject;
class QThread;

// A stand-in for the tax authority's filing web services: HTTPS on 127.0.0.1 with a port
// the system picks, on a thread of its own (the program's clients block while they wait).
// It serves the four filing paths, answers each request with the next answer of its queue
// and records every request it received. Certificates come from TestCertificates; a client
// trusts them only when the test adds the authority (QWebClient::setExtraCaCertificates).
class FakeTaxAuthority {
public:
    static constexpr const char* kEfilePath = "/ebci/pfeo/ws/services/FileReturnService";
    static constexpr const char* kT1135Path = "/ebci/efes/frrms/ws/services/FileFormService";
    static constexpr const char* kT1013Path = "/ebci/tdws/esub/services/TRISWebService";
    static constexpr const char* kPadPath = "/ebci/rjpt/epads_ws/services/PadService";

    // One answer: the HTTP status and body, or no answer at all (the connection stays open).
    struct Answer {
        int status = 200;
        QByteArray body;
        bool silent = false;
    };
    // One received request: method, path, headers (names in lower case) and body.
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    explicit FakeTaxAuthority(const TestCertificates& certificates = TestCertificates::shared());
    ~FakeTaxAuthority();
    FakeTaxAuthority(const FakeTaxAuthority&) = delete;
    FakeTaxAuthority& operator=(const FakeTaxAuthority&) = delete;

    // Listens on 127.0.0.1; false when it could not.
    bool start();
    quint16 port() const { return m_port; }
    // "127.0.0.1:<port>", the form of the host settings.
    QString host() const;

    // Answers are given in the order queued. With the queue empty a request gets 503 with
    // an empty body; a path that is not one of the four gets 404 and takes no answer.
    void enqueue(const Answer& answer);
    QList<Request> requests() const;
    int requestCount() const;

    // The answers of the EFILE return service, by scenario. Texts are put in as given
    // (callers pass well-formed XML text).
    struct Link {
        QByteArray target;
        QByteArray text;
    };
    static Answer confirmed(const QByteArray& resultCode, const QByteArray& transmissionNumber,
                            const QByteArray& cvIndicator, const QByteArray& message, const QList<Link>& links = {});
    static Answer rejected(const QByteArray& resultCode, const QList<QByteArray>& messages,
                           const QList<Link>& links = {});
    // A processing error with its clue code; withRejection adds a rejection beside it.
    static Answer processingError(const QByteArray& resultCode, const QByteArray& errorCode,
                                  const QByteArray& message, const QList<QByteArray>& errorTexts,
                                  bool withRejection = false);
    static Answer systemError(const QByteArray& resultCode, const QByteArray& message);
    static Answer outOfService(const QByteArray& resultCode);
    // A SOAP fault with HTTP 500; without a fault string when faultString is null.
    static Answer fault(const char* faultString);
    static Answer frrmsRejection(const QByteArray& resultCode, const QByteArray& message);
    static Answer unknownBody();
    static Answer plain(int status, const QByteArray& body);
    static Answer silence();

    static QByteArray envelope(const QByteArray& bodyContent);

private:
    class Worker;
    friend class Worker;
    Answer takeAnswer(const QByteArray& path);
    void record(const Request& request);

    const TestCertificates& m_certificates;
    std::unique_ptr<QThread> m_thread;
    QObject* m_anchor = nullptr;  // lives on the thread: calls go there through it
    Worker* m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_lock;
    QList<Answer> m_answers;
    QList<Request> m_requests;
};
