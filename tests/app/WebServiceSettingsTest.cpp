// The configuration's web-service settings: further trusted authorities and the time allowed.
#include "AppTestSupport.h"
#include "CT1AppConfig.h"
#include "FakeTaxAuthority.h"
#include "QWebClient.h"
#include "WebServiceSettings.h"

namespace {
bool posts(const FakeTaxAuthority& fake)
{
    QWebClient client(QStringLiteral("https://%1%2").arg(fake.host(), QLatin1String(FakeTaxAuthority::kEfilePath)),
                      false);
    QByteArray answer;
    return client.postSoapXML("<r/>", "text/xml; charset=UTF-8", nullptr, nullptr, answer);
}
} // namespace

TEST(WebServiceSettings, AnAuthorityFileOfTheConfigurationIsTrustedBesideTheSystems)
{
    ASSERT_TRUE(TestCertificates::shared().ok);
    QTemporaryDir dir;
    const QString pem = dir.filePath(QStringLiteral("authority.pem"));
    ASSERT_TRUE(apptest::writeFile(pem, TestCertificates::shared().ca.toPem()));
    FakeTaxAuthority fake;
    ASSERT_TRUE(fake.start());
    fake.enqueue(FakeTaxAuthority::plain(200, "<ok/>"));
    fake.enqueue(FakeTaxAuthority::plain(200, "<ok/>"));

    CT1AppConfig config;
    EXPECT_EQ(ApplyWebServiceSettings(config), 0);
    EXPECT_FALSE(posts(fake));

    config.m_FilingCACertFile = CString(pem);
    config.m_WebServiceTimeout = "30";
    EXPECT_EQ(ApplyWebServiceSettings(config), 0);
    EXPECT_EQ(QWebClient::defaultTimeout(), 30000);
    EXPECT_TRUE(posts(fake));

    // A file with no certificate trusts nothing more, and says so.
    const QString junk = dir.filePath(QStringLiteral("junk.pem"));
    ASSERT_TRUE(apptest::writeFile(junk, "not a certificate"));
    config.m_FilingCACertFile = CString(junk);
    config.m_WebServiceTimeout = "soon";
    QString problem;
    EXPECT_EQ(ApplyWebServiceSettings(config, &problem), 1);
    EXPECT_TRUE(problem.contains(junk));
    EXPECT_EQ(QWebClient::defaultTimeout(), 120000);
    EXPECT_FALSE(posts(fake));
    QWebClient::setExtraCaCertificates({});
}
