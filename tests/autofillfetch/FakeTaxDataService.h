#pragma once
#include "FakeHttpsServer.h"
#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QMutexLocker>
#include <QRegularExpression>

// A stand-in for the tax authority's tax data delivery service (FakeHttpsServer): it checks
// every request's password digest with the test key, records the requests and answers stage
// and get requests each from their own script.
class FakeTaxDataService : public FakeHttpsServer {
public:
    static constexpr const char* kPath = "/ebci/awsc/tdd/ws/2025/TaxDataDeliveryService";
    static constexpr const char* kTestPath = "/ebci/awsc/tdd/ws/2025/CertTestDeliveryService";

    explicit FakeTaxDataService(const QByteArray& key) : m_key(key) {}
    ~FakeTaxDataService() override { stop(); }

    void enqueueStage(const Answer& a)
    {
        QMutexLocker l(&lock());
        m_stage << a;
    }
    void enqueueGet(const Answer& a)
    {
        QMutexLocker l(&lock());
        m_get << a;
    }
    int badDigests() const
    {
        QMutexLocker l(&lock());
        return m_badDigests;
    }

    static QByteArray envelope(const QByteArray& body)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
               "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
               + body + "</soapenv:Body></soapenv:Envelope>";
    }
    static Answer stageOk(const QByteArray& token)
    {
        Answer a;
        a.body = envelope("<ns2:StageTDDEFileResponse xmlns:ns2=\"http://tdd\"><ReturnCode>0</ReturnCode>"
                          "<TokenIdentifier>" + token + "</TokenIdentifier></ns2:StageTDDEFileResponse>");
        return a;
    }
    static Answer getCode(const QByteArray& code, const QByteArray& token, const QByteArray& extra = QByteArray())
    {
        Answer a;
        a.body = envelope("<ns2:GetTDDEFileResponse xmlns:ns2=\"http://tdd\"><ReturnCode>" + code
                          + "</ReturnCode><TokenIdentifier>" + token + "</TokenIdentifier>" + extra
                          + "</ns2:GetTDDEFileResponse>");
        return a;
    }
    // A delivery (code 20) of the given items.
    static Answer delivered(const QByteArray& items)
    {
        return getCode("20", "tok-data", "<ns2:EFileTaxDataDelivery><ns2:EFileTaxData>" + items
                                             + "</ns2:EFileTaxData></ns2:EFileTaxDataDelivery>");
    }
    static Answer fault(const QByteArray& text)
    {
        Answer a;
        a.status = 500;
        a.body = envelope("<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>" + text
                          + "</faultstring></soapenv:Fault>");
        return a;
    }
    static Answer plain(const QByteArray& body)
    {
        Answer a;
        a.body = body;
        a.contentType = "text/html";
        return a;
    }
    static Answer silence()
    {
        Answer a;
        a.silent = true;
        return a;
    }
    static QByteArray element(const QByteArray& body, const char* name)
    {
        const QRegularExpression re(QStringLiteral("<(?:\\w+:)?%1(?: [^>]*)?>([^<]*)</").arg(QLatin1String(name)));
        const auto m = re.match(QString::fromUtf8(body));
        return m.hasMatch() ? m.captured(1).toUtf8() : QByteArray();
    }
    static QList<QByteArray> elements(const QByteArray& body, const char* name)
    {
        QList<QByteArray> out;
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(name)));
        auto it = re.globalMatch(QString::fromUtf8(body));
        while (it.hasNext())
            out << it.next().captured(1).toUtf8();
        return out;
    }

protected:
    Answer respond(const Request& request) override
    {
        QMutexLocker l(&lock());
        if (request.path != kPath && request.path != kTestPath) {
            Answer a;
            a.status = 404;
            return a;
        }
        const QByteArray nonce = QByteArray::fromBase64(element(request.body, "Nonce"));
        const QByteArray created = element(request.body, "Created");
        const QByteArray digest = QCryptographicHash::hash(nonce + created + m_key, QCryptographicHash::Sha1).toBase64();
        if (nonce.size() != 16 || digest != element(request.body, "Password")) {
            ++m_badDigests;
            return fault("The security token could not be authenticated");
        }
        QList<Answer>& script = request.body.contains("StageTDDEFile") ? m_stage : m_get;
        if (script.isEmpty())
            return fault("no scripted answer");
        return script.takeFirst();
    }

private:
    QByteArray m_key;
    QList<Answer> m_stage;
    QList<Answer> m_get;
    int m_badDigests = 0;
};
