#include "FakeTaxAuthority.h"
#include <QMutexLocker>

FakeTaxAuthority::FakeTaxAuthority(const TestCertificates& certificates) : FakeHttpsServer(certificates) {}

FakeTaxAuthority::~FakeTaxAuthority() { stop(); }

void FakeTaxAuthority::enqueue(const Answer& answer)
{
    QMutexLocker locker(&lock());
    m_answers << answer;
}

FakeTaxAuthority::Answer FakeTaxAuthority::respond(const Request& request)
{
    static const char* const paths[] = {kEfilePath, kT1135Path, kT1013Path, kPadPath};
    bool known = false;
    for (const char* p : paths)
        known = known || request.path == p;
    if (!known)
        return plain(404, QByteArray());
    QMutexLocker locker(&lock());
    if (m_answers.isEmpty())
        return plain(503, QByteArray());
    return m_answers.takeFirst();
}

// --- Answers -------------------------------------------------------------------------------------

namespace {

const char kResponseStart[] = "<t1ersp:EfileReturnResponse xmlns:t1ersp=\"urn:fake:t1ersp\" "
                              "xmlns:t1rsp=\"urn:fake:t1rsp\">";
const char kResponseEnd[] = "</t1ersp:EfileReturnResponse>";

FakeTaxAuthority::Answer answerOf(int status, const QByteArray& body)
{
    FakeTaxAuthority::Answer a;
    a.status = status;
    a.body = body;
    return a;
}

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
    return answerOf(200, envelope(r));
}

FakeTaxAuthority::Answer FakeTaxAuthority::rejected(const QByteArray& resultCode, const QList<QByteArray>& messages,
                                                    const QList<Link>& links)
{
    const QByteArray r = kResponseStart + element("ResultCode", resultCode)
                         + "<t1rsp:FileReturnResponse><t1rsp:Rejection>" + englishMessage(messages, links)
                         + "</t1rsp:Rejection></t1rsp:FileReturnResponse>" + kResponseEnd;
    return answerOf(200, envelope(r));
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
    return answerOf(200, envelope(r));
}

FakeTaxAuthority::Answer FakeTaxAuthority::systemError(const QByteArray& resultCode, const QByteArray& message)
{
    const QByteArray r = kResponseStart + element("ResultCode", resultCode)
                         + "<t1rsp:FileReturnResponse><t1rsp:SystemError>" + englishMessage({message}, {})
                         + "</t1rsp:SystemError></t1rsp:FileReturnResponse>" + kResponseEnd;
    return answerOf(200, envelope(r));
}

FakeTaxAuthority::Answer FakeTaxAuthority::outOfService(const QByteArray& resultCode)
{
    return answerOf(200, envelope("<pfeo:EolResponse xmlns:pfeo=\"urn:fake:pfeo\">" + element("resultCode", resultCode)
                                  + "</pfeo:EolResponse>"));
}

FakeTaxAuthority::Answer FakeTaxAuthority::fault(const char* faultString)
{
    QByteArray f = "<soapenv:Fault><faultcode>soapenv:Server</faultcode>";
    if (faultString)
        f += element("faultstring", faultString);
    f += "</soapenv:Fault>";
    return answerOf(500, envelope(f));
}

FakeTaxAuthority::Answer FakeTaxAuthority::frrmsRejection(const QByteArray& resultCode, const QByteArray& message)
{
    const QByteArray r = "<FrrmsEfileReturnResponse xmlns:t1rsp=\"urn:fake:t1rsp\">" + element("ResultCode", resultCode)
                         + "<t1rsp:FileReturnResponse><t1rsp:Rejection>" + englishMessage({message}, {})
                         + "</t1rsp:Rejection></t1rsp:FileReturnResponse></FrrmsEfileReturnResponse>";
    return answerOf(200, envelope(r));
}

FakeTaxAuthority::Answer FakeTaxAuthority::unknownBody()
{
    return answerOf(200, envelope("<x:Other xmlns:x=\"urn:fake:x\"/>"));
}

FakeTaxAuthority::Answer FakeTaxAuthority::plain(int status, const QByteArray& body) { return answerOf(status, body); }

FakeTaxAuthority::Answer FakeTaxAuthority::silence()
{
    Answer a;
    a.silent = true;
    return a;
}
