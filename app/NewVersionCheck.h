#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

class CWebInfoUtil;

// Asks the product's information host for the latest release date and reports a release
// newer than this build. It never waits: the answer arrives later through signals. Without
// a configured host, or in debug mode, nothing is sent.
class NewVersionCheck : public QObject {
    Q_OBJECT
public:
    static const char kProductKey[]; // "QT1NonResi-2025"
    static const char kKeyword[]; // "latest"
    static const char kBuildDate[]; // "20260303"

    explicit NewVersionCheck(QObject* parent = nullptr);
    ~NewVersionCheck() override;

    void SetHost(const QString& host) { m_host = host; }
    void SetDebugMode(bool on) { m_debug = on; }
    void SetTimeout(int milliseconds);
    void SetExtraCaCertificates(const QList<QSslCertificate>& certificates);

    // True when a query was sent; false when none is needed or one is still running.
    bool Start();
    bool IsRunning() const;

    // The message shown for a newer release; website is the address named in it.
    static QString NewVersionText(const QString& website);
    // Dates "yyyyMMdd" compare in date order as texts.
    static bool IsNewerThanBuild(const QString& latest);

signals:
    void newVersionFound(const QString& latest);
    // Every query ends here, with the reply's status and value (see CWebInfoUtil).
    void checked(int status, const QString& latest);

private:
    void onAnswer(int status, const QString& value);

    CWebInfoUtil* m_query;
    QString m_host;
    bool m_debug = false;
};
