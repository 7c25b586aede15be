#include "FakeTaxAuthority.h"
#include "FakeVelmoraServer.h"
#include "QWebClient.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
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

namespace {
// A server that records what the client sends: the e-signature service's stand-in serves
// any form, upload and download.
struct RecordingServer {
    FakeVelmoraServer server{QStringLiteral("u@example.test"), QStringLiteral("pw")};
    RecordingServer() { EXPECT_TRUE(server.start()); }
    QString address(const char* path) const { return server.baseAddress() + QLatin1String(path); }
};
} // namespace

TEST(WebClient, FormPostsSendTheItemsInOrderAsUtf8WithTheirCredentials)
{
    ASSERT_TRUE(TestCertificates::shared().ok);
    TrustTestAuthority trust;
    RecordingServer s;
    s.server.setAnswer(FakeVelmoraServer::Route::Filing, FakeVelmoraServer::json("{\"message\":\"é ok\"}", 422));

    QWebClient client(s.address(FakeVelmoraServer::kFilingPath), false);
    const QList<QPair<QString, QString>> items = {{"b", "x + y & z = 1%"}, {"a", QString::fromUtf8("Zoë")},
                                                  {"empty", ""}, {"b", "again"}};
    for (const auto& i : items)
        client.addQueryItem(i.first, i.second);
    QString answer;
    // Any HTTP answer is an answer; its reader decides what it means.
    ASSERT_TRUE(client.post(answer, s.server.basicCredentials().constData()));
    EXPECT_EQ(answer, QString::fromUtf8("{\"message\":\"é ok\"}"));
    EXPECT_EQ(client.lastHttpStatus(), 422);

    const QList<FakeVelmoraServer::Call> calls = s.server.calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].request.method, QByteArray("POST"));
    EXPECT_EQ(calls[0].request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(calls[0].items, items);
    EXPECT_EQ(calls[0].authorization, QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("u@example.test:pw").toBase64()));

    // A token goes with its scheme; a client without credentials sends none.
    QWebClient withToken(s.address("/api/signature-requests/5"), false);
    EXPECT_TRUE(withToken.post(answer, QStringLiteral("tok-1"), "Bearer"));
    QWebClient bare(s.address(FakeVelmoraServer::kLoginPath), false);
    EXPECT_TRUE(bare.post(answer));
    const QList<FakeVelmoraServer::Call> later = s.server.calls();
    ASSERT_EQ(later.size(), 3);
    EXPECT_EQ(later[1].authorization, QStringLiteral("Bearer tok-1"));
    EXPECT_TRUE(later[1].items.isEmpty());
    EXPECT_TRUE(later[2].authorization.isEmpty());
}

TEST(WebClient, AnUploadSendsTheItemsThenTheFileAsAMultipartForm)
{
    ASSERT_TRUE(TestCertificates::shared().ok);
    TrustTestAuthority trust;
    RecordingServer s;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Ann Lee.pdf"));
    QByteArray content("%PDF-1.4\r\n--not a boundary\r\n");
    content += QByteArray(70000, '\x07');
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QWebClient client(s.address(FakeVelmoraServer::kUploadPath), pdf, QStringLiteral("Ann Lee.pdf"),
                      QStringLiteral("document_file"));
    client.addQueryItem(QStringLiteral("email"), QStringLiteral("ann@example.test"));
    client.addQueryItem(QStringLiteral("date_pos"), QStringLiteral("[{\"page\": 0}]"));
    client.addQueryItem(QStringLiteral("note"), QString::fromUtf8("Zoë, line\r\ntwo"));
    QString answer;
    ASSERT_TRUE(client.post(answer, s.server.basicCredentials().constData()));
    EXPECT_EQ(answer, QStringLiteral("{\"message\":\"Sent\",\"sr_id\":57}"));

    const QList<FakeVelmoraServer::Call> calls = s.server.calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].request.headers.value("content-type").startsWith("multipart/form-data"));
    EXPECT_EQ(calls[0].keys(), (QStringList{"email", "date_pos", "note"}));
    EXPECT_EQ(calls[0].item(QStringLiteral("date_pos")), QStringLiteral("[{\"page\": 0}]"));
    EXPECT_EQ(calls[0].item(QStringLiteral("note")), QString::fromUtf8("Zoë, line\r\ntwo"));
    EXPECT_EQ(calls[0].filePartName, QStringLiteral("document_file"));
    EXPECT_EQ(calls[0].fileFileName, QStringLiteral("Ann Lee.pdf"));
    EXPECT_EQ(calls[0].fileContent, content);

    // A file that cannot be read is no upload at all.
    QWebClient missing(s.address(FakeVelmoraServer::kUploadPath), dir.filePath(QStringLiteral("gone.pdf")),
                       QStringLiteral("gone.pdf"), QStringLiteral("document_file"));
    EXPECT_FALSE(missing.post(answer, s.server.basicCredentials().constData()));
    EXPECT_EQ(s.server.requestCount(), 1);
}

TEST(WebClient, ADownloadReplacesTheFileOnlyWhenItCameWhole)
{
    ASSERT_TRUE(TestCertificates::shared().ok);
    TrustTestAuthority trust;
    RecordingServer s;
    s.server.setFile(QStringLiteral("letter.pdf"), "new letter");
    s.server.setFileAnswer(QStringLiteral("slow.pdf"), FakeVelmoraServer::silence());
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("letter.pdf"));
    const auto contents = [&target]() {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };

    QWebClient good(s.server.fileAddress(QStringLiteral("letter.pdf")), false);
    ASSERT_TRUE(good.getDownloadFile(target));
    EXPECT_EQ(contents(), QByteArray("new letter"));
    EXPECT_EQ(s.server.calls().last().request.method, QByteArray("GET"));

    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    // A missing file (404), silence and a plain http address leave the file as it was.
    QWebClient missing(s.server.fileAddress(QStringLiteral("nothing.pdf")), false);
    EXPECT_FALSE(missing.getDownloadFile(target));
    EXPECT_EQ(missing.lastHttpStatus(), 404);
    QWebClient slow(s.server.fileAddress(QStringLiteral("slow.pdf")), false);
    slow.setTimeout(300);
    EXPECT_FALSE(slow.getDownloadFile(target));
    EXPECT_EQ(slow.lastError(), QStringLiteral("timed out"));
    const int before = s.server.requestCount();
    QWebClient plainHttp(QStringLiteral("http://%1/files/letter.pdf").arg(s.server.host()), false);
    EXPECT_FALSE(plainHttp.getDownloadFile(target));
    EXPECT_EQ(s.server.requestCount(), before);
    EXPECT_EQ(contents(), QByteArray("kept"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"letter.pdf"});
}
