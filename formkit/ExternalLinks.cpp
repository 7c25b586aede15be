#include "ExternalLinks.h"
#include <QDesktopServices>
#include <QUrl>

namespace formkit {
namespace {

QString& industryAddress()
{
    static QString address;
    return address;
}

LinkOpener& opener()
{
    static LinkOpener current;
    return current;
}

} // namespace

void setIndustryCodeAddress(const QString& address) { industryAddress() = address.trimmed(); }

QString industryCodeAddress() { return industryAddress(); }

void setLinkOpener(LinkOpener replacement) { opener() = std::move(replacement); }

bool openExternalLink(const QUrl& url)
{
    // Only web pages over https leave the program; anything else in a link is ignored.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return false;
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace formkit
