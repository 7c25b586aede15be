#include "QWebClient.h"
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <atomic>

namespace {
std::atomic<int> g_defaultTimeoutMs{QWebClient::kDefaultTimeoutMs};
QMutex g_extraCaLock;
QList<QSslCertificate>& extraCa()
{
    static QList<QSslCertificate> list;
    return list;
}
} // namespace

void QWebClient::setExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    QMutexLocker lock(&g_extraCaLock);
    extraCa() = certificates;
}

QList<QSslCertificate> QWebClient::extraCaCertificates()
{
    QMutexLocker lock(&g_extraCaLock);
    return extraCa();
}

QWebClient::QWebClient(const QString& address, bool) : m_url(address, QUrl::StrictMode) {}

void QWebClient::setDefaultTimeout(int milliseconds)
{
    g_defaultTimeoutMs = milliseconds > 0 ? milliseconds : kDefaultTimeoutMs;
}

int QWebClient::defaultTimeout() { return g_defaultTimeoutMs; }

bool QWebClient::postSoapXML(const QByteArray& request, const char* contentType, const char* user,
                             const char* password, QByteArray& answer)
{
    m_httpStatus = 0;
    m_lastError.clear();
    answer.clear();
    if (!m_url.isValid() || m_url.scheme() != QLatin1String("https") || m_url.host().isEmpty()) {
        m_lastError = QStringLiteral("not an https address");
        return false;
    }

    QNetworkAccessManager network;
    QNetworkRequest req(m_url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(contentType ? contentType : "text/xml"));
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QList<QSslCertificate> extra = extraCaCertificates();
    if (!extra.isEmpty()) {
        // Added to the system's authorities; the peer is verified as always.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(ssl.caCertificates() + extra);
        req.setSslConfiguration(ssl);
    }
    if (user && password)
        req.setRawHeader("Authorization", "Basic " + (QByteArray(user) + ':' + QByteArray(password)).toBase64());

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    bool tooLarge = false;
    QPointer<QNetworkReply> reply = network.post(req, request);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > kMaxAnswerBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&]() {
        timedOut = true;
        if (reply)
            reply->abort();
    });
    timer.start(m_timeoutMs > 0 ? m_timeoutMs : defaultTimeout());
    if (!reply->isFinished())
        loop.exec();
    timer.stop();

    bool answered = false;
    if (timedOut) {
        m_lastError = QStringLiteral("timed out");
    } else if (tooLarge) {
        m_lastError = QStringLiteral("answer too large");
    } else {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            m_httpStatus = status.toInt();
            answer = reply->readAll();
            answered = true;
        } else {
            m_lastError = reply->errorString();
        }
    }
    reply->deleteLater();
    return answered;
}
