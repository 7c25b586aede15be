#include "CWebInfoUtil.h"
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrlQuery>

namespace {
const char kInfoPagePath[] = "/phpproj/fernmoor/info/quillstoneinfo.php";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
} // namespace

CWebInfoUtil::CWebInfoUtil(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

CWebInfoUtil::~CWebInfoUtil()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QUrl CWebInfoUtil::InfoPageUrl(const QString& host, const QByteArray& kw1, const QByteArray& kw2)
{
    QUrl url(QStringLiteral("https://") + host.trimmed() + QLatin1String(kInfoPagePath));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("kw1"), QString::fromUtf8(kw1));
    query.addQueryItem(QStringLiteral("kw2"), QString::fromUtf8(kw2));
    url.setQuery(query);
    return url;
}

bool CWebInfoUtil::QueryInfo(const QString& host, const QByteArray& kw1, const QByteArray& kw2)
{
    if (host.trimmed().isEmpty() || IsRunning())
        return false;
    const QUrl url = InfoPageUrl(host, kw1, kw2);
    if (!url.isValid() || url.host().isEmpty())
        return false;

    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    if (!m_extraCa.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(tls.caCertificates() + m_extraCa);
        request.setSslConfiguration(tls);
    }

    m_body.clear();
    m_tooLong = false;
    m_reply = m_network->post(request, QByteArray());
    m_reply->setReadBufferSize(kMaxReplyBytes);
    connect(m_reply.data(), &QNetworkReply::readyRead, this, &CWebInfoUtil::onReadyRead);
    connect(m_reply.data(), &QNetworkReply::finished, this, &CWebInfoUtil::onFinished);
    return true;
}

void CWebInfoUtil::onReadyRead()
{
    if (!m_reply || m_tooLong)
        return;
    const qint64 room = kMaxReplyBytes - m_body.size();
    m_body += m_reply->read(room);
    if (m_reply->bytesAvailable() > 0) {
        // Nothing this page sends is that long: stop reading rather than grow the buffer.
        m_tooLong = true;
        m_reply->abort();
    }
}

void CWebInfoUtil::onFinished()
{
    QNetworkReply* reply = m_reply.data();
    if (!reply)
        return;
    if (!m_tooLong && reply->error() == QNetworkReply::NoError)
        onReadyRead();
    const bool failed = m_tooLong || reply->error() != QNetworkReply::NoError;
    m_reply.clear();
    reply->deleteLater();

    int status = kRequestFailed;
    CString value;
    if (!failed)
        status = ParseInfoReply(m_body, value);
    m_body.clear();
    emit finished(status, QString(value));
}

int CWebInfoUtil::ParseInfoReply(const QByteArray& reply, CString& value)
{
    const int size = reply.size();
    int i = 0;
    while (i < size && isBlank(reply.at(i)))
        ++i;
    bool negative = false;
    if (i < size && (reply.at(i) == '-' || reply.at(i) == '+')) {
        negative = reply.at(i) == '-';
        ++i;
    }
    const int digitsStart = i;
    long long code = 0;
    while (i < size && reply.at(i) >= '0' && reply.at(i) <= '9') {
        if (i - digitsStart >= 9)
            return kNoNumber; // no status code is that long
        code = code * 10 + (reply.at(i) - '0');
        ++i;
    }
    if (i == digitsStart)
        return kNoNumber;
    const int status = static_cast<int>(negative ? -code : code);

    while (i < size && isBlank(reply.at(i)))
        ++i;
    const int wordStart = i;
    while (i < size && !isBlank(reply.at(i)))
        ++i;
    const QString word = QString::fromUtf8(reply.mid(wordStart, i - wordStart));
    if ((status == 199 || status == 200 || status == 201) && !word.isEmpty() && word.size() <= kMaxValueLength)
        value = CString(word);
    return status;
}
