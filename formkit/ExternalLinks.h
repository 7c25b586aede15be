#pragma once
#include <QString>
#include <functional>

class QUrl;

namespace formkit {

// The address of the published list of industry classification codes, which the business
// statement's industry-code link opens. The program sets it from its web settings at start;
// empty until then (the link then opens nothing).
void setIndustryCodeAddress(const QString& address);
QString industryCodeAddress();

// Opens an https address in the system's web browser; false when it is not one or nothing took
// it. Tests replace the opener to see what would open; a null opener restores the desktop's.
using LinkOpener = std::function<bool(const QUrl&)>;
void setLinkOpener(LinkOpener opener);
bool openExternalLink(const QUrl& url);

} // namespace formkit
