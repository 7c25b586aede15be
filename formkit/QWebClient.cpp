#include "QWebClient.h"
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <atomic>
#include <memory>

namespace {
std::atomic<int> g_defaultTimeoutMs{QWebClient::kDefaultTimeoutMs};
QMutex g_extraCaLock;
QList<QSslCertificate>& extraCa()
{
    static QList<QSslCertificate> list;
    return list;
}

// Form items: everything but the unreserved characters percent-encoded, so that a '+' or a
// blank arrives as typed.
QByteArray formEncoded(const QList<QPair<QString, QString>>& items)
{
    QByteArray body;
    for (const auto& item : items) {
        if (!body.isEmpty())
            body += '&';
        body += item.first.toUtf8().toPercentEncoding() + '=' + item.second.toUtf8().toPercentEncoding();
    }
    return body;
}

// A quoted parameter of a part header; quotes and line breaks cannot be carried and are left
// out.
QByteArray quotedParameter(const QString& text)
{
    QByteArray out = text.toUtf8();
    out.replace('"', "").replace('\r', "").replace('\n', "");
    return '"' + out + '"';
}
} // namespace

struct QWebClient::Exchange {
    QNetworkRequest request;
    bool get = false;
    QByteArray body;
    QHttpMultiPart* multipart = nullptr;  // owned by the caller
    qint64 maxBytes = kMaxAnswerBytes;
    QByteArray answer;
};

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

QWebClient::QWebClient(const QString& address, const QString& localFile, const QString& fileName,
                       const QString& partName)
    : m_url(address, QUrl::StrictMode), m_uploadFile(localFile), m_uploadName(fileName), m_uploadPart(partName)
{
}

void QWebClient::setDefaultTimeout(int milliseconds)
{
    g_defaultTimeoutMs = milliseconds > 0 ? milliseconds : kDefaultTimeoutMs;
}

int QWebClient::defaultTimeout() { return g_defaultTimeoutMs; }

bool QWebClient::exchange(Exchange& call)
{
    m_httpStatus = 0;
    m_lastError.clear();
    call.answer.clear();
    if (!m_url.isValid() || m_url.scheme() != QLatin1String("https") || m_url.host().isEmpty()) {
        m_lastError = QStringLiteral("not an https address");
        return false;
    }

    QNetworkAccessManager network;
    QNetworkRequest& req = call.request;
    req.setUrl(m_url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QList<QSslCertificate> extra = extraCaCertificates();
    if (!extra.isEmpty()) {
        // Added to the system's authorities; the peer is verified as always.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(ssl.caCertificates() + extra);
        req.setSslConfiguration(ssl);
    }

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    bool tooLarge = false;
    QPointer<QNetworkReply> reply = call.get ? network.get(req)
                                    : call.multipart ? network.post(req, call.multipart)
                                                     : network.post(req, call.body);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > call.maxBytes && !tooLarge) {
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
            call.answer = reply->readAll();
            answered = true;
        } else {
            m_lastError = reply->errorString();
        }
    }
    // The reply goes with the network object; it must not outlive the multipart it reads.
    delete reply.data();
    return answered;
}

bool QWebClient::postSoapXML(const QByteArray& request, const char* contentType, const char* user,
                             const char* password, QByteArray& answer)
{
    Exchange call;
    call.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(contentType ? contentType : "text/xml"));
    if (user && password)
        call.request.setRawHeader("Authorization",
                                  "Basic " + (QByteArray(user) + ':' + QByteArray(password)).toBase64());
    call.body = request;
    const bool answered = exchange(call);
    answer = call.answer;
    return answered;
}

void QWebClient::addQueryItem(const QString& key, const QString& value) { m_items.append(qMakePair(key, value)); }

bool QWebClient::post(QString& answer, const char* credentials)
{
    return postItems(answer, credentials ? "Basic " + QByteArray(credentials) : QByteArray());
}

bool QWebClient::post(QString& answer, const QString& token, const char* scheme)
{
    return postItems(answer, QByteArray(scheme ? scheme : "Bearer") + ' ' + token.toUtf8());
}

bool QWebClient::postItems(QString& answer, const QByteArray& authorization)
{
    answer.clear();
    Exchange call;
    if (!authorization.isEmpty())
        call.request.setRawHeader("Authorization", authorization);

    std::unique_ptr<QHttpMultiPart> multipart;
    if (!m_uploadPart.isEmpty()) {
        auto* file = new QFile(m_uploadFile);
        if (!file->open(QIODevice::ReadOnly)) {
            delete file;
            m_httpStatus = 0;
            m_lastError = QStringLiteral("the file to upload cannot be read");
            return false;
        }
        multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
        for (const auto& item : m_items) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QByteArray("form-data; name=") + quotedParameter(item.first));
            part.setBody(item.second.toUtf8());
            multipart->append(part);
        }
        QHttpPart filePart;
        filePart.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
        filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QByteArray("form-data; name=") + quotedParameter(m_uploadPart)
                               + "; filename=" + quotedParameter(m_uploadName));
        filePart.setBodyDevice(file);
        file->setParent(multipart.get());
        multipart->append(filePart);
        call.multipart = multipart.get();
    } else {
        call.request.setHeader(QNetworkRequest::ContentTypeHeader,
                               QByteArray("application/x-www-form-urlencoded"));
        call.body = formEncoded(m_items);
    }
    call.request.setRawHeader("Accept", "application/json");
    const bool answered = exchange(call);
    answer = QString::fromUtf8(call.answer);
    return answered;
}

bool QWebClient::getDownloadFile(const QString& path)
{
    Exchange call;
    call.get = true;
    call.maxBytes = kMaxDownloadBytes;
    if (!exchange(call))
        return false;
    if (m_httpStatus < 200 || m_httpStatus > 299) {
        m_lastError = QStringLiteral("HTTP status %1").arg(m_httpStatus);
        return false;
    }
    // Written whole or not at all.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(call.answer) != call.answer.size() || !out.commit()) {
        m_lastError = QStringLiteral("the file cannot be written");
        return false;
    }
    return true;
}
