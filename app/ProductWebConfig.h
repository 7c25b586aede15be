#pragma once
#include "CAppConfig.h"

// The web addresses of the installation that the main window uses: the product's
// information host (new-version check), the product's web site (download page, help
// articles) and the hosts of the public pages the help commands link to. All are
// deployment settings read from gr_path.ini; none has a value in the program, and a
// command whose host is missing shows its texts without a link.
// Keys: InfoHost, ProductWebSite, StatisticsHost, GovernmentHost, SupportHost (the support
// team's upload server) (host names, optionally
// with ":port"; the scheme is always https), and IndustryCodePage, the path of the list of
// industry classification codes on the statistics host.
class ProductWebConfig : public CAppConfig {
public:
    ProductWebConfig();

    // Reads gr_path.ini of the run folder, then that of the program folder (which wins).
    void ReadFiles(const QString& runFolder, const QString& appFolder);

    // "https://" + host + path (path begins with "/" and may carry a query); empty when
    // the host is not configured.
    static QString HttpsAddress(const CString& host, const QString& path);
    // The web site's address shown to the user: the product web site, else the
    // information host's site; empty when neither is configured.
    QString WebSiteAddress() const;
    // The list of industry classification codes: the statistics host with the page's path;
    // empty unless both are configured.
    QString IndustryCodeAddress() const;

    CString m_InfoHost;
    CString m_ProductWebSite;
    CString m_StatisticsHost;
    CString m_GovernmentHost;
    CString m_SupportHost;
    CString m_IndustryCodePage;
};
