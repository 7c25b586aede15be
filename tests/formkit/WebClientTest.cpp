#include "FakeTaxAuthority.h"
#include "QWebClient.h"
#include <QElapsedTimer>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {
QString efileAddress(const FakeTaxAuthority& fake)
{
    return QStringLiteral("https://%1%2").arg(fake.host(), QLatin1String(FakeTaxAuthority::kEfilePath));
}

// The test authority is trusted for the length of a test only.
struct TrustTestAuthority {
    TrustTestAuthority() { QWebClient::setExtraCaCertificates({TestCertificates::shared().ca}); }
    ~TrustTestAuthority() { QWebClient::setExtraCaCertificates({}); }
};

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
} // namespace

TEST(WebClient, PostsTheRequestAndReadsAnyAnswerWithABody)
{
    ASSERT_TRUE(TestCertificates::shared().ok);
    TrustTestAuthority trust;
    FakeTaxAuthority fake;
    ASSERT_TRUE(fake.start());
    fake.enqueue(FakeTaxAuthority::plain(200, "<ok/>"));
    fake.enqueue(FakeTaxAuthority::fault("Server busy"));
    fake.enqueue(FakeTaxAuthority::plain(503, QByteArray()));

    QWebClient client(efileAddress(fake), false);
    QByteArray answer;
    EXPECT_TRUE(client.postSoapXML("<req>é</req>", "text/xml; charset=UTF-8", nullptr, nullptr, answer));
    EXPECT_EQ(answer, QByteArray("<ok/>"));
    EXPECT_EQ(client.lastHttpStatus(), 200);
    // A SOAP fault comes with 500 and is an answer all the same.
    EXPECT_TRUE(client.postSoapXML("<req/>", "text/xml; charset=UTF-8", nullptr, nullptr, answer));
    EXPECT_EQ(client.lastHttpStatus(), 500);
    EXPECT_TRUE(answer.contains("<faultstring>Server busy</faultstring>"));
    // An empty answer is an answer; its reader decides what it means.
    EXPECT_TRUE(client.postSoapXML("<req/>", "text/xml; charset=UTF-8", nullptr, nullptr, answer));
    EXPECT_EQ(client.lastHttpStatus(), 503);
    EXPECT_TRUE(answer.isEmpty());

    const QList<FakeTaxAuthority::Request> seen = fake.requests();
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].method, QByteArray("POST"));
    EXPECT_EQ(seen[0].path, QByteArray(FakeTaxAuthority::kEfilePath));
    EXPECT_EQ(seen[0].headers.value("content-type"), QByteArray("text/xml; charset=UTF-8"));
    EXPECT_EQ(seen[0].body, QByteArray("<req>é</req>"));
}

TEST(WebClient, NoAnswerIsAFailure)
{
    ASSERT_TRUE(TestCertificates::shared().ok);
    QByteArray answer = "old";

    // Refused connection.
    {
        TrustTestAuthority trust;
        QWebClient refused(QStringLiteral("https://127.0.0.1:%1/x").arg(closedPort()), false);
        EXPECT_FALSE(refused.postSoapXML("<r/>", "text/xml", nullptr, nullptr, answer));
        EXPECT_TRUE(answer.isEmpty());
        EXPECT_EQ(refused.lastHttpStatus(), 0);
    }

    // A server whose certificate nobody vouched for is not talked to.
    {
        FakeTaxAuthority fake;
        ASSERT_TRUE(fake.start());
        fake.enqueue(FakeTaxAuthority::plain(200, "<ok/>"));
        QWebClient untrusted(efileAddress(fake), false);
        EXPECT_FALSE(untrusted.postSoapXML("<r/>", "text/xml", nullptr, nullptr, answer));
        EXPECT_EQ(fake.requestCount(), 0);
    }

    // Silence ends at the timeout.
    {
        TrustTestAuthority trust;
        FakeTaxAuthority fake;
        ASSERT_TRUE(fake.start());
        fake.enqueue(FakeTaxAuthority::silence());
        QWebClient slow(efileAddress(fake), false);
        slow.setTimeout(300);
        EXPECT_FALSE(slow.postSoapXML("<r/>", "text/xml", nullptr, nullptr, answer));
        EXPECT_EQ(slow.lastError(), QStringLiteral("timed out"));
    }

    // Plain HTTP is never used.
    QWebClient plainHttp(QStringLiteral("http://127.0.0.1:1/x"), false);
    EXPECT_FALSE(plainHttp.postSoapXML("<r/>", "text/xml", nullptr, nullptr, answer));
}

TEST(WebClient, TheDefaultTimeoutIsASettingWithABoundedDefault)
{
    EXPECT_EQ(QWebClient::defaultTimeout(), 120000);
    QWebClient::setDefaultTimeout(5000);
    EXPECT_EQ(QWebClient::defaultTimeout(), 5000);
    QWebClient::setDefaultTimeout(0);
    EXPECT_EQ(QWebClient::defaultTimeout(), 120000);
}
