#pragma once
#include "CString.h"
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the product's information page for one value by two keywords. The request runs in
// the background with a bounded time and reply size; finished() reports the reply's status
// code with the value, or -1 (the reply does not begin with a number) or -100 (no reply:
// refused, unreachable, certificate not trusted, timed out or too long).
class CWebInfoUtil : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 10000;
    static constexpr int kMaxReplyBytes = 4096;
    static constexpr int kMaxValueLength = 255;
    static constexpr int kNoNumber = -1;
    static constexpr int kRequestFailed = -100;

    explicit CWebInfoUtil(QObject* parent = nullptr);
    ~CWebInfoUtil() override;

    static QUrl InfoPageUrl(const QString& host, const QByteArray& kw1, const QByteArray& kw2);

    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // Certificates trusted in addition to the system's (a private CA); verification stays on.
    void SetExtraCaCertificates(const QList<QSslCertificate>& certificates) { m_extraCa = certificates; }

    // Starts the query; false (and no finished()) when no host is configured or a query is
    // still running.
    bool QueryInfo(const QString& host, const QByteArray& kw1, const QByteArray& kw2);
    bool IsRunning() const { return !m_reply.isNull(); }

    // Reads "<code> <word>" from a reply: the code (kNoNumber when the reply does not begin
    // with one); value takes the word only for the codes 199, 200 and 201 and only when it
    // is at most kMaxValueLength characters long, else it stays as it was.
    static int ParseInfoReply(const QByteArray& reply, CString& value);

signals:
    void finished(int status, const QString& value);

private slots:
    void onReadyRead();
    void onFinished();

private:
    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    bool m_tooLong = false;
    int m_timeoutMs = kDefaultTimeoutMs;
    QList<QSslCertificate> m_extraCa;
};
