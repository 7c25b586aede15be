#include "ProductWebConfig.h"
#include <QDir>

ProductWebConfig::ProductWebConfig()
{
    registerTextKey("InfoHost", &m_InfoHost);
    registerTextKey("ProductWebSite", &m_ProductWebSite);
    registerTextKey("StatisticsHost", &m_StatisticsHost);
    registerTextKey("GovernmentHost", &m_GovernmentHost);
    registerTextKey("SupportHost", &m_SupportHost);
    registerTextKey("IndustryCodePage", &m_IndustryCodePage);
}

void ProductWebConfig::ReadFiles(const QString& runFolder, const QString& appFolder)
{
    for (const QString& folder : {runFolder, appFolder})
        if (!folder.isEmpty())
            readConfigFile(QDir(folder).filePath(QStringLiteral("gr_path.ini")).toUtf8().constData());
}

QString ProductWebConfig::HttpsAddress(const CString& host, const QString& path)
{
    const QString h = QString(host).trimmed();
    if (h.isEmpty())
        return QString();
    return QStringLiteral("https://") + h + path;
}

QString ProductWebConfig::WebSiteAddress() const
{
    const QString site = HttpsAddress(m_ProductWebSite, QString());
    return site.isEmpty() ? HttpsAddress(m_InfoHost, QString()) : site;
}

QString ProductWebConfig::IndustryCodeAddress() const
{
    QString page = QString(m_IndustryCodePage).trimmed();
    if (page.isEmpty())
        return QString();
    if (!page.startsWith(QLatin1Char('/')))
        page.prepend(QLatin1Char('/'));
    return HttpsAddress(m_StatisticsHost, page);
}
