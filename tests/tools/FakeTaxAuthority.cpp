#include "FakeTaxAuthority.h"
#include <QHostAddress>
#include <QMutexLocker>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <memory>

// The listener; lives and works on the fake's own thread.
class FakeTaxAuthority::Worker : public QTcpServer {
public:
    explicit Worker(FakeTaxAuthority* owner) : m_owner(owner) {}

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
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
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
            const Answer answer = m_owner->takeAnswer(request.path);
            if (answer.silent)
                return;
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Fake\r\n";
            reply += "Content-Type: text/xml; charset=utf-8\r\nConnection: close\r\n";
            reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n";
            reply += answer.body;
            socket->write(reply);
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    FakeTaxAuthority* m_owner;
};

FakeTaxAuthority::FakeTaxAuthority(const TestCertificates& certificates) : m_certificates(certificates) {}

FakeTaxAuthority::~FakeTaxAuthority()
{
    if (!m_thread)
        return;
    Worker* server = m_server;
    QMetaObject::invokeMethod(
        m_anchor, [server]() { delete server; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_anchor;
}

bool FakeTaxAuthority::start()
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

QString FakeTaxAuthority::host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

void FakeTaxAuthority::enqueue(const Answer& answer)
{
    QMutexLocker lock(&m_lock);
    m_answers << answer;
}

QList<FakeTaxAuthority::Request> FakeTaxAuthority::requests() const
{
    QMutexLocker lock(&m_lock);
    return m_requests;
}

int FakeTaxAuthority::requestCount() const
{
    QMutexLocker lock(&m_lock);
    return m_requests.size();
}

FakeTaxAuthority::Answer FakeTaxAuthority::takeAnswer(const QByteArray& path)
{
    static const char* const paths[] = {kEfilePath, kT1135Path, kT1013Path, kPadPath};
    bool known = false;
    for (const char* p : paths)
        known = known || path == p;
    if (!known)
        return plain(404, QByteArray());
    QMutexLocker lock(&m_lock);
    if (m_answers.isEmpty())
        return plain(503, QByteArray());
    return m_answers.takeFirst();
}

void FakeTaxAuthority::record(const Request& request)
{
    QMutexLocker lock(&m_lock);
    m_requests << request;
}

// --- Answers -------------------------------------------------------------------------------------

namespace {

const char kResponseStart[] = "<t1ersp:EfileReturnResponse xmlns:t1ersp=\"urn:fake:t1ersp\" "
                              "xmlns:t1rsp=\"urn:fake:t1rsp\">";
const char kResponseEnd[] = "</t1ersp:EfileReturnResponse>";

QByteArray element(const char* name, const QByteArray& text)
{
    return "<" + QByteArray(name) + ">" + text + "</" + QByteArray(name) + ">";
}

QByteArray englishMessage(const QList<QByteArray>& texts, const QList<FakeTaxAuthority::Link>& links)
{
    QByteArray out = "<t1rsp:EnglishMessage>";
    for (const QByteArray& t : texts)
        out += element("t1rsp:MessageText", t);
    for (const FakeTaxAuthority::Link& l : links)
        out += "<t1rsp:Hyperlink>" + element("t1rsp:HyperlinkTarget", l.target)
               + element("t1rsp:HyperlinkText", l.text) + "</t1rsp:Hyperlink>";
    return out + "</t1rsp:EnglishMessage>";
}

} // namespace

QByteArray FakeTaxAuthority::envelope(const QByteArray& bodyContent)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
           + bodyContent + "</soapenv:Body></soapenv:Envelope>";
}

FakeTaxAuthority::Answer FakeTaxAuthority::confirmed(const QByteArray& resultCode,
                                                     const QByteArray& transmissionNumber,
                                                     const QByteArray& cvIndicator, const QByteArray& message,
                                                     const QList<Link>& links)
{
    QByteArray r = kResponseStart + element("ResultCode", resultCode) + element("TransmissionNumber", transmissionNumber);
    if (!cvIndicator.isEmpty())
        r += element("t1ersp:CvIndicator", cvIndicator);
    r += "<t1rsp:FileReturnResponse><t1rsp:Confirmation>" + englishMessage({message}, links)
         + "</t1rsp:Confirmation></t1rsp:FileReturnResponse>" + kResponseEnd;
    return {200, envelope(r), false};
}

FakeTaxAuthority::Answer FakeTaxAuthority::rejected(const QByteArray& resultCode, const QList<QByteArray>& messages,
                                                    const QList<Link>& links)
{
    const QByteArray r = kResponseStart + element("ResultCode", resultCode)
                         + "<t1rsp:FileReturnResponse><t1rsp:Rejection>" + englishMessage(messages, links)
                         + "</t1rsp:Rejection></t1rsp:FileReturnResponse>" + kResponseEnd;
    return {200, envelope(r), false};
}

FakeTaxAuthority::Answer FakeTaxAuthority::processingError(const QByteArray& resultCode, const QByteArray& errorCode,
                                                           const QByteArray& message,
                                                           const QList<QByteArray>& errorTexts, bool withRejection)
{
    QByteArray r = kResponseStart + element("ResultCode", resultCode) + "<t1rsp:FileReturnResponse>";
    if (withRejection)
        r += "<t1rsp:Rejection>" + englishMessage({"rejection text"}, {}) + "</t1rsp:Rejection>";
    r += "<t1rsp:ProcessingError>" + englishMessage({message}, {}) + "<t1rsp:ErrorCodeDescription>"
         + element("t1rsp:ErrorCode", errorCode) + englishMessage(errorTexts, {})
         + "</t1rsp:ErrorCodeDescription></t1rsp:ProcessingError>";
    r += "</t1rsp:FileReturnResponse>";
    r += kResponseEnd;
    return {200, envelope(r), false};
}

FakeTaxAuthority::Answer FakeTaxAuthority::systemError(const QByteArray& resultCode, const QByteArray& message)
{
    const QByteArray r = kResponseStart + element("ResultCode", resultCode)
                         + "<t1rsp:FileReturnResponse><t1rsp:SystemError>" + englishMessage({message}, {})
                         + "</t1rsp:SystemError></t1rsp:FileReturnResponse>" + kResponseEnd;
    return {200, envelope(r), false};
}

FakeTaxAuthority::Answer FakeTaxAuthority::outOfService(const QByteArray& resultCode)
{
    return {200,
            envelope("<pfeo:EolResponse xmlns:pfeo=\"urn:fake:pfeo\">" + element("resultCode", resultCode)
                     + "</pfeo:EolResponse>"),
            false};
}

FakeTaxAuthority::Answer FakeTaxAuthority::fault(const char* faultString)
{
    QByteArray f = "<soapenv:Fault><faultcode>soapenv:Server</faultcode>";
    if (faultString)
        f += element("faultstring", faultString);
    f += "</soapenv:Fault>";
    return {500, envelope(f), false};
}

FakeTaxAuthority::Answer FakeTaxAuthority::frrmsRejection(const QByteArray& resultCode, const QByteArray& message)
{
    const QByteArray r = "<FrrmsEfileReturnResponse xmlns:t1rsp=\"urn:fake:t1rsp\">" + element("ResultCode", resultCode)
                         + "<t1rsp:FileReturnResponse><t1rsp:Rejection>" + englishMessage({message}, {})
                         + "</t1rsp:Rejection></t1rsp:FileReturnResponse></FrrmsEfileReturnResponse>";
    return {200, envelope(r), false};
}

FakeTaxAuthority::Answer FakeTaxAuthority::unknownBody()
{
    return {200, envelope("<x:Other xmlns:x=\"urn:fake:x\"/>"), false};
}

FakeTaxAuthority::Answer FakeTaxAuthority::plain(int status, const QByteArray& body) { return {status, body, false}; }

FakeTaxAuthority::Answer FakeTaxAuthority::silence() { return {200, QByteArray(), true}; }
