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

// --- Form filings --------------------------------------------------------------------------------

FakeTaxAuthority::Answer FakeTaxAuthority::t1135Confirmed(const QByteArray& resultCode,
                                                          const QByteArray& transmissionNumber,
                                                          const QByteArray& message)
{
    const QByteArray r = "<FrrmsEfileReturnResponse xmlns:t1rsp=\"urn:fake:t1rsp\">" + element("ResultCode", resultCode)
                         + element("TransmissionNumber", transmissionNumber)
                         + "<t1rsp:FileReturnResponse><t1rsp:Confirmation>" + englishMessage({message}, {})
                         + "</t1rsp:Confirmation></t1rsp:FileReturnResponse></FrrmsEfileReturnResponse>";
    return answerOf(200, envelope(r));
}

namespace {
QByteArray codeList(const char* name, const QList<QByteArray>& codes)
{
    QByteArray out;
    for (const QByteArray& c : codes)
        out += element(name, c);
    return out;
}

QByteArray descriptions(const QList<FakeTaxAuthority::CodeText>& codes)
{
    QByteArray out;
    for (const FakeTaxAuthority::CodeText& c : codes)
        out += "<ResponseCodeDescription>" + element("ResponseCode", c.code) + "<EnglishMessage>"
               + element("MessageText", c.text) + "</EnglishMessage></ResponseCodeDescription>";
    return out;
}
} // namespace

FakeTaxAuthority::Answer FakeTaxAuthority::trisAnswer(const QByteArray& receivedCount, const QByteArray& confirmation,
                                                      const QList<QByteArray>& batchCodes,
                                                      const QList<QByteArray>& formCodes,
                                                      const QList<QByteArray>& errorCodes)
{
    QByteArray r = "<trisr:Response xmlns:trisr=\"urn:fake:trisr\"><trisr:BatchResponse><trisr:BatchResponseDetail>"
                   + element("trisr:ReceivedFormsCount", receivedCount);
    if (!confirmation.isEmpty())
        r += element("trisr:ConfirmationNumber", confirmation);
    r += "</trisr:BatchResponseDetail><trisr:ResponseCodes>";
    if (!batchCodes.isEmpty())
        r += "<trisr:BatchLevelResponse><trisr:BatchResponseCode>" + codeList("trisr:ResponseCode", batchCodes)
             + "</trisr:BatchResponseCode></trisr:BatchLevelResponse>";
    if (!formCodes.isEmpty())
        r += "<trisr:FormLevelResponse><trisr:FormResponseCode>" + codeList("trisr:ResponseCode", formCodes)
             + "</trisr:FormResponseCode></trisr:FormLevelResponse>";
    r += "</trisr:ResponseCodes>";
    if (!errorCodes.isEmpty())
        r += "<trisr:RejectedBatchForms><trisr:BatchLevelError><trisr:BatchErrorCode>"
             + codeList("trisr:ErrorCode", errorCodes)
             + "</trisr:BatchErrorCode></trisr:BatchLevelError></trisr:RejectedBatchForms>";
    r += "</trisr:BatchResponse></trisr:Response>";
    return answerOf(200, envelope(r));
}

FakeTaxAuthority::Answer FakeTaxAuthority::trisFault(const QByteArray& faultCode, const QByteArray& faultString,
                                                     const char* description)
{
    QByteArray f = "<soapenv:Fault>" + element("faultcode", faultCode) + element("faultstring", faultString);
    f += "<Detail><SystemSoapFaultType>";
    if (description)
        f += "<description>" + element("englishMessageText", description) + "</description>";
    f += "</SystemSoapFaultType></Detail></soapenv:Fault>";
    return answerOf(500, envelope(f));
}

FakeTaxAuthority::Answer FakeTaxAuthority::padAnswer(const PadParts& parts)
{
    QByteArray r = "<PadCreateResponse xmlns=\"urn:fake:pad\">";
    if (!parts.confirmationNumber.isEmpty() || !parts.confirmationCodes.isEmpty())
        r += "<Confirmation>" + element("ConfirmationNumber", parts.confirmationNumber)
             + descriptions(parts.confirmationCodes) + "</Confirmation>";
    if (parts.rejection)
        r += "<Rejection>" + descriptions(parts.rejectionCodes) + "</Rejection>";
    if (parts.systemError)
        r += "<SystemError>" + descriptions(parts.systemErrorCodes) + "</SystemError>";
    r += "</PadCreateResponse>";
    return answerOf(200, envelope(r));
}

FakeTaxAuthority::Answer FakeTaxAuthority::multipart(const Answer& answer)
{
    Answer a = answer;
    a.contentType = "multipart/related; boundary=\"MIMEBoundary_fake\"; type=\"application/xop+xml\"";
    a.body = "\r\n--MIMEBoundary_fake\r\nContent-Type: application/xop+xml; charset=UTF-8; type=\"text/xml\"\r\n"
             "Content-Transfer-Encoding: binary\r\nContent-ID: <0.fake@apache.org>\r\n\r\n"
             + answer.body + "\r\n--MIMEBoundary_fake--\r\n";
    return a;
}

FakeTaxAuthority::Answer FakeTaxAuthority::withoutDeclaration(const Answer& answer)
{
    Answer a = answer;
    const int start = a.body.indexOf("<?xml");
    if (start >= 0) {
        const int end = a.body.indexOf("?>", start);
        a.body.remove(start, end + 2 - start);
    }
    return a;
}
