#include "CWebInfoUtil.h"
#include "MainWindowTestSupport.h"
#include "NewVersionCheck.h"
#include "VersionCheckTestServer.h"
#include <QHostAddress>
#include <QTcpServer>

using shelltest::seenTexts;
using shelltest::Shell;
using shelltest::waitUntil;
using versiontest::LocalInfoServer;
using versiontest::TestCertificates;

namespace {
const TestCertificates& certificates() { return TestCertificates::shared(); }

// One check against a host; what the check reported.
struct Outcome {
    bool started = false;
    bool finished = false;
    int status = 0;
    QString latest;
    QStringList newVersions;
};

Outcome runCheck(const QString& host, bool trustTestCa = true, int timeoutMs = 5000, bool debug = false)
{
    NewVersionCheck check;
    check.SetHost(host);
    check.SetDebugMode(debug);
    check.SetTimeout(timeoutMs);
    if (trustTestCa)
        check.SetExtraCaCertificates({certificates().ca});
    Outcome out;
    QObject::connect(&check, &NewVersionCheck::checked, [&out](int status, const QString& latest) {
        out.finished = true;
        out.status = status;
        out.latest = latest;
    });
    QObject::connect(&check, &NewVersionCheck::newVersionFound, [&out](const QString& v) { out.newVersions << v; });
    out.started = check.Start();
    if (out.started)
        waitUntil([&out] { return out.finished; }, timeoutMs + 10000);
    return out;
}

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
} // namespace

TEST(VersionCheck, RepliesAreReadAsACodeAndOneBoundedWord)
{
    struct Case {
        QByteArray reply;
        int status;
        const char* value;
    };
    const Case cases[] = {
        {"200 20260401", 200, "20260401"},
        {"  201\t20260401\r\n", 201, "20260401"},
        {"199 20251231 trailing words", 199, "20251231"},
        {"404 20260401", 404, "<unchanged>"},
        {"200", 200, "<unchanged>"},
        {"-5 x", -5, "<unchanged>"},
        {"<html>busy</html>", -1, "<unchanged>"},
        {"", -1, "<unchanged>"},
        {"99999999999 20260401", -1, "<unchanged>"},
        {"200 " + QByteArray(255, '9'), 200, nullptr},
        {"200 " + QByteArray(256, '9'), 200, "<unchanged>"},
    };
    for (const Case& c : cases) {
        CString value("<unchanged>");
        EXPECT_EQ(CWebInfoUtil::ParseInfoReply(c.reply, value), c.status) << c.reply.left(40).toStdString();
        EXPECT_EQ(QString(value), c.value ? QString::fromLatin1(c.value) : QString(255, QLatin1Char('9')))
            << c.reply.left(40).toStdString();
    }
}

TEST(VersionCheck, OnlyALaterBuildDateCountsAsNewer)
{
    EXPECT_TRUE(NewVersionCheck::IsNewerThanBuild(QStringLiteral("20260401")));
    EXPECT_TRUE(NewVersionCheck::IsNewerThanBuild(QStringLiteral("20260304")));
    EXPECT_FALSE(NewVersionCheck::IsNewerThanBuild(QStringLiteral("20260303")));
    EXPECT_FALSE(NewVersionCheck::IsNewerThanBuild(QStringLiteral("20251231")));
    EXPECT_FALSE(NewVersionCheck::IsNewerThanBuild(QString()));
}

TEST(VersionCheck, TheRequestAsksTheInformationPageForTheLatestRelease)
{
    ASSERT_TRUE(certificates().ok);
    LocalInfoServer server(certificates());
    ASSERT_TRUE(server.start());
    server.setBody("200 20260303");
    runCheck(server.host());
    ASSERT_EQ(server.requestLines().size(), 1);
    EXPECT_EQ(server.requestLines().first(),
              QByteArray("POST /phpproj/fernmoor/info/quillstoneinfo.php?kw1=QT1NonResi-2025&kw2=latest HTTP/1.1"));
}

TEST(VersionCheck, AnswersOfALocalServerDecideWhetherANewVersionIsReported)
{
    ASSERT_TRUE(certificates().ok);
    struct Case {
        const char* what;
        QByteArray body;
        bool silent;
        int status;
        bool newer;
    };
    const Case cases[] = {
        {"newer", "200 20260401", false, 200, true},
        {"same", "200 20260303", false, 200, false},
        {"older", "201 20260101", false, 201, false},
        {"not found", "404 20260401", false, 404, false},
        {"garbage", "<html><body>Service Unavailable</body></html>", false, -1, false},
        {"too long", "200 " + QByteArray(64 * 1024, '9'), false, -100, false},
        {"no answer", QByteArray(), true, -100, false},
    };
    for (const Case& c : cases) {
        LocalInfoServer server(certificates());
        ASSERT_TRUE(server.start());
        server.setBody(c.body);
        server.setSilent(c.silent);
        const Outcome out = runCheck(server.host(), true, c.silent ? 500 : 5000);
        EXPECT_TRUE(out.started) << c.what;
        EXPECT_TRUE(out.finished) << c.what;
        EXPECT_EQ(out.status, c.status) << c.what;
        EXPECT_EQ(out.newVersions, c.newer ? QStringList{"20260401"} : QStringList()) << c.what;
    }
}

TEST(VersionCheck, NoServerOrAnUntrustedCertificateReportsNothing)
{
    const Outcome refused = runCheck(QStringLiteral("127.0.0.1:%1").arg(closedPort()));
    EXPECT_TRUE(refused.finished);
    EXPECT_EQ(refused.status, CWebInfoUtil::kRequestFailed);
    EXPECT_TRUE(refused.newVersions.isEmpty());

    // Certificate checks stay on: a server the system does not trust is not believed.
    LocalInfoServer server(certificates());
    ASSERT_TRUE(server.start());
    server.setBody("200 20260401");
    const Outcome untrusted = runCheck(server.host(), false);
    EXPECT_TRUE(untrusted.finished);
    EXPECT_EQ(untrusted.status, CWebInfoUtil::kRequestFailed);
    EXPECT_TRUE(untrusted.newVersions.isEmpty());
    EXPECT_TRUE(server.requestLines().isEmpty());
}

TEST(VersionCheck, NothingIsSentWithoutAHostOrInDebugMode)
{
    LocalInfoServer server(certificates());
    ASSERT_TRUE(server.start());
    server.setBody("200 20260401");
    EXPECT_FALSE(runCheck(QString()).started);
    EXPECT_FALSE(runCheck(QStringLiteral("   ")).started);
    EXPECT_FALSE(runCheck(server.host(), true, 5000, true).started);
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(server.requestLines().isEmpty());
}

TEST(VersionCheck, TheWindowAsksWhenShownAndNamesTheWebSiteWithoutWaiting)
{
    ASSERT_TRUE(certificates().ok);
    LocalInfoServer server(certificates());
    ASSERT_TRUE(server.start());
    server.setBody("200 20260401");

    Shell shell;
    shell.context->Web().m_InfoHost = server.host();
    shell.context->Web().m_ProductWebSite = "www.example.test";
    MainWindow window(*shell.context);
    window.VersionCheck().SetExtraCaCertificates({certificates().ca});
    window.show();
    // The show returns before the answer: the window never waits for the server.
    EXPECT_TRUE(window.VersionCheck().IsRunning());
    EXPECT_TRUE(seenTexts().isEmpty());
    ASSERT_TRUE(waitUntil([] { return !TestMessages::seen().empty(); }));
    EXPECT_EQ(seenTexts(),
              QStringList{"There is a new version of Brindlewharf 2025. You can go to https://www.example.test "
                          "to download/install it again."});

    // Showing the window again asks again.
    window.hide();
    TestMessages::clear();
    window.show();
    ASSERT_TRUE(waitUntil([] { return !TestMessages::seen().empty(); }));
    EXPECT_EQ(server.requestLines().size(), 2);
}

TEST(VersionCheck, TheWindowSendsNothingWithoutAConfiguredHost)
{
    Shell shell;
    MainWindow window(*shell.context);
    window.show();
    EXPECT_FALSE(window.VersionCheck().IsRunning());
}
