#include "EfileTransport.h"
#include "CT1AppConfig.h"
#include "NetfileWriters.h"
#include "MyTiXmlHandle.h"
#include "NetTemplates.h"
#include "PrivateFile.h"
#include "QWebClient.h"
#include <QUrl>
#include <cstring>

EfileServiceSettings EfileServiceSettings::FromConfig(const CT1AppConfig& config, const QString& logFolder)
{
    EfileServiceSettings s;
    s.host = config.m_EOLSERVER;
    s.t1013Host = config.m_T1013SERVER;
    s.debug = config.m_bMODEDEBUG;
    s.fullLog = config.m_bFullLog;
    s.logFolder = logFolder;
    return s;
}

FilingResultFile::FilingResultFile(const QString& path) : m_file(path)
{
    OpenPrivateFile(m_file, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void FilingResultFile::Redact(const CString& secret)
{
    const QByteArray raw = QByteArray::fromStdString(secret.toStdStringUTF8());
    if (raw.isEmpty())
        return;
    m_secrets << raw << QByteArray::fromStdString(convertToXMLString(secret).toStdStringUTF8());
}

void FilingResultFile::RedactKey(const TemplateKeyMap& keys, const char* key)
{
    const auto it = keys.find(key);
    if (it != keys.end())
        Redact(it->second);
}

void FilingResultFile::Write(const QByteArray& bytes)
{
    if (!m_file.isOpen())
        return;
    QByteArray out = bytes;
    for (const QByteArray& secret : m_secrets)
        out.replace(secret, "********");
    m_file.write(out);
    m_file.flush();
}

void FilingResultFile::Close()
{
    if (m_file.isOpen())
        m_file.close();
}

const char kFirewallText[] = "Please try again, make sure Brindlewharf is permitted by firewall to use Internet.\n";

bool PostSoapRequest(const QString& address, const QByteArray& request, int timeoutMs, QByteArray& answer)
{
    QWebClient client(address, false);
    client.setTimeout(timeoutMs);
    return client.postSoapXML(request, "text/xml; charset=UTF-8", nullptr, nullptr, answer);
}

QByteArray MaskPasswordElements(const QByteArray& text)
{
    static const char* const names[] = {"ef:PasswordID", "padrq:PasswordIdentifier", "trisrq:PasswordIdentifier"};
    QByteArray out = text;
    for (const char* name : names) {
        const QByteArray open = "<" + QByteArray(name) + ">";
        const QByteArray close = "</" + QByteArray(name) + ">";
        int from = 0;
        while ((from = out.indexOf(open, from)) >= 0) {
            const int start = from + open.size();
            const int end = out.indexOf(close, start);
            if (end < 0) {
                // No end tag: nothing after the start tag can be trusted to be no secret.
                out.truncate(start);
                out += "********";
                break;
            }
            out.replace(start, end - start, "********");
            from = start + 8 + close.size();
        }
    }
    return out;
}

int WrapEfileRequest(bool forReturn, const TemplateKeyMap& keys, const CString& document, CString& request)
{
    const char* startMarker = forReturn ? "<t1:T1Return" : "<t1135:ForeignIncomeVerificationStatement";
    const char* endMarker = forReturn ? "</t1:T1Return>" : "</t1135:ForeignIncomeVerificationStatement>";
    const std::string& doc = document.toStdStringUTF8();
    const size_t start = doc.find(startMarker);
    const size_t end = doc.find(endMarker);
    if (start == std::string::npos || end == std::string::npos || start >= end)
        return -1;
    const CString body(doc.substr(start, end + std::strlen(endMarker) - start));
    return AssembleEfileEnvelope(request, keys, body);
}

int AssembleEfileEnvelope(CString& request, const TemplateKeyMap& keys, const CString& body)
{
    EnsureNetTemplates();
    if (processTemplatePartInString(request, QStringLiteral(":/net/net/ewspart1.xmt"), keys, 1) != 0)
        return -1;
    request += body;
    CString tail;
    const int tailResult = processTemplatePartInString(tail, QStringLiteral(":/net/net/ewspartend.xmt"), keys, 64);
    request += tail;
    return tailResult != 0 ? -10 : 0;
}

namespace {

QString textOf(const TiXmlElement* element)
{
    const char* text = element ? element->GetText() : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

QString withApostrophes(QString text) { return text.replace(QChar(0x2019), QLatin1Char('\'')); }

QString htmlEscaped(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

// Only addresses of the web can be opened from the message.
bool isWebLink(const QString& target)
{
    const QUrl url(target.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace

int AppendMessageTexts(CString& message, const TiXmlElement* first)
{
    if (!first)
        return 0;
    message.Empty();
    const char* name = first->Value();
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement(name)) {
        message += CString(withApostrophes(textOf(e)));
        message += "<br/>";
    }
    return 0;
}

int AppendHyperlinks(CString& message, const TiXmlElement* first)
{
    if (!first)
        return 0;
    message += "<br/>";
    const char* name = first->Value();
    bool any = false;
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement(name)) {
        const QString target = QString::fromUtf8(getElementSubEleStringText(e, "t1rsp:HyperlinkTarget"));
        const QString text = QString::fromUtf8(getElementSubEleStringText(e, "t1rsp:HyperlinkText"));
        if (!isWebLink(target))
            continue;
        if (any)
            message += "<br/>";
        message += CString(QStringLiteral("<a href='%1'>%2</a><br/>").arg(htmlEscaped(target.trimmed()), htmlEscaped(text)));
        any = true;
    }
    return 0;
}

void AppendProcessingError(CString& message, CString& errorCodes, const TiXmlElement* processingError)
{
    const MyTiXmlHandle p(processingError);
    AppendMessageTexts(message, p.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:MessageText").ToElement());
    AppendHyperlinks(message, p.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:Hyperlink").ToElement());
    const MyTiXmlHandle description = p.FirstChildElement("t1rsp:ErrorCodeDescription");
    if (const TiXmlElement* code = description.FirstChildElement("t1rsp:ErrorCode").ToElement()) {
        const CString codeText(textOf(code));
        errorCodes += codeText;
        message += "<br/>Error code: (" + codeText + ")<br/>";
    }
    const TiXmlElement* text =
        description.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:MessageText").ToElement();
    if (text) {
        message += "<br/>Error Message:<br/>";
        for (const TiXmlElement* e = text; e; e = e->NextSiblingElement(text->Value())) {
            if (e != text)
                message += "<br/>";
            message += CString(withApostrophes(textOf(e)));
        }
    }
}
