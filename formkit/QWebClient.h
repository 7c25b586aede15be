#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

// A synchronous HTTPS client for the program's web services (the tax authority's SOAP
// services, the e-signature service's REST calls and its downloads). A call blocks the
// calling thread, with its own event loop, until the answer has come, the transfer failed
// or the time is up.
//
// Certificates are always verified against the trusted authorities of the process
// (the system's, plus the extra authorities set below: a private authority named in the
// settings, or a test's own); nothing here can switch the check off. Only https addresses
// are used, and redirections are never followed.
class QWebClient {
public:
    static constexpr int kDefaultTimeoutMs = 120000;
    static constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;
    static constexpr qint64 kMaxDownloadBytes = 64 * 1024 * 1024;

    // A plain client. The second argument is kept for the callers' sake; it changes nothing,
    // and in particular never relaxes the certificate check.
    QWebClient(const QString& address, bool unused);
    // An upload client: post() sends the items and then the local file as a multipart form,
    // the file under the part name partName with fileName as its file name.
    QWebClient(const QString& address, const QString& localFile, const QString& fileName, const QString& partName);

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

    // A form item, sent as UTF-8 in the order added.
    void addQueryItem(const QString& key, const QString& value);
    // Posts the items (a URL-encoded form, or the multipart form of an upload client). True
    // when the server answered, whatever its HTTP status, with the answer as UTF-8 text;
    // false as for postSoapXML, and for an upload whose file cannot be read.
    // credentials: the Base64 text of "user:password", sent as basic authorization; null
    // for none.
    bool post(QString& answer, const char* credentials = nullptr);
    // The same with an authorization token of that scheme ("Bearer").
    bool post(QString& answer, const QString& token, const char* scheme);
    // Stores the content at the client's address in that file. True only for a complete
    // answer with a success status of at most kMaxDownloadBytes; otherwise the file is
    // left as it was.
    bool getDownloadFile(const QString& path);

    // Of the last call: the HTTP status (0 without an answer) and, when it failed, why.
    int lastHttpStatus() const { return m_httpStatus; }
    const QString& lastError() const { return m_lastError; }

private:
    struct Exchange;
    bool exchange(Exchange& call);
    bool postItems(QString& answer, const QByteArray& authorization);

    QUrl m_url;
    int m_timeoutMs = 0;
    int m_httpStatus = 0;
    QString m_lastError;
    QList<QPair<QString, QString>> m_items;
    QString m_uploadFile;
    QString m_uploadName;
    QString m_uploadPart;
};
