#pragma once
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

// A synchronous HTTPS client for the web services of the tax authority. A call blocks
// the calling thread, with its own event loop, until the answer has come, the transfer
// failed or the time is up.
//
// Certificates are always verified against the trusted authorities of the process
// (the system's, plus the extra authorities set below: a private authority named in the
// settings, or a test's own); nothing here can switch the check off. Only https addresses
// are used.
class QWebClient {
public:
    static constexpr int kDefaultTimeoutMs = 120000;
    static constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;

    // The second argument is kept for the callers' sake; it changes nothing, and in
    // particular never relaxes the certificate check.
    QWebClient(const QString& address, bool unused);

    // Time allowed for one call, in milliseconds; 0 or less takes the default.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // The default of every client of the process (a setting of the program).
    static void setDefaultTimeout(int milliseconds);
    static int defaultTimeout();
    // Authorities trusted by every client of the process besides the system's.
    static void setExtraCaCertificates(const QList<QSslCertificate>& certificates);
    static QList<QSslCertificate> extraCaCertificates();

    // Posts the request with that content type. True when the server answered (whatever
    // its HTTP status: a SOAP fault comes with 500), with the answer's body in answer;
    // false when no answer came: address not https, connection refused, certificate not
    // trusted, timed out, answer larger than kMaxAnswerBytes. user and password, when both
    // are given, are sent as basic authorization.
    bool postSoapXML(const QByteArray& request, const char* contentType, const char* user, const char* password,
                     QByteArray& answer);

    // Of the last call: the HTTP status (0 without an answer) and, when it failed, why.
    int lastHttpStatus() const { return m_httpStatus; }
    const QString& lastError() const { return m_lastError; }

private:
    QUrl m_url;
    int m_timeoutMs = 0;
    int m_httpStatus = 0;
    QString m_lastError;
};
