#pragma once
#include "FakeHttpsServer.h"
#include <QMutexLocker>

namespace versiontest {

using TestCertificates = ::TestCertificates;

// The product's information page (FakeHttpsServer): it answers every request with the body
// it is given, or never answers at all.
class LocalInfoServer : public FakeHttpsServer {
public:
    explicit LocalInfoServer(const TestCertificates& certificates) : FakeHttpsServer(certificates) {}
    ~LocalInfoServer() override { stop(); }

    void setBody(const QByteArray& body)
    {
        QMutexLocker locker(&lock());
        m_body = body;
    }
    void setSilent(bool silent)
    {
        QMutexLocker locker(&lock());
        m_silent = silent;
    }
    // The first line of every request received.
    QList<QByteArray> requestLines() const
    {
        QList<QByteArray> lines;
        for (const Request& r : requests())
            lines << r.line;
        return lines;
    }

protected:
    Answer respond(const Request&) override
    {
        QMutexLocker locker(&lock());
        Answer a;
        a.body = m_body;
        a.silent = m_silent;
        a.contentType = "text/plain";
        return a;
    }

private:
    QByteArray m_body;
    bool m_silent = false;
};

} // namespace versiontest
