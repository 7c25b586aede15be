#include "WebServiceSettings.h"
#include "CT1AppConfig.h"
#include "QWebClient.h"
#include <QFile>
#include <QSslCertificate>

int ApplyWebServiceSettings(const CT1AppConfig& config, QString* problem)
{
    bool ok = false;
    const int seconds = QString(config.m_WebServiceTimeout).trimmed().toInt(&ok);
    QWebClient::setDefaultTimeout(ok && seconds > 0 ? seconds * 1000 : 0);

    const QString file = QString(config.m_FilingCACertFile).trimmed();
    if (file.isEmpty()) {
        QWebClient::setExtraCaCertificates({});
        return 0;
    }
    QFile pem(file);
    const QList<QSslCertificate> authorities =
        pem.open(QIODevice::ReadOnly) ? QSslCertificate::fromData(pem.readAll(), QSsl::Pem) : QList<QSslCertificate>();
    QWebClient::setExtraCaCertificates(authorities);
    if (authorities.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("FilingCACertFile names no readable PEM certificate: %1").arg(file);
        return 1;
    }
    return 0;
}
