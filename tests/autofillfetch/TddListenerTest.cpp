// The local listener the browser calls back: exact answers to raw requests, which call-backs
// start a fetch, and where it listens.
#include "FetchTestSupport.h"
#include "TddHttpServer.h"
#include <QElapsedTimer>
#include <algorithm>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

using namespace fetchtest;

namespace {

// Sends the bytes to the listener and returns everything it answered before closing,
// running this thread's events meanwhile (the listener lives here).
QByteArray exchange(quint16 port, const QByteArray& request, const QHostAddress& address = QHostAddress::LocalHost)
{
    QTcpSocket s;
    s.connectToHost(address, port);
    QElapsedTimer t;
    t.start();
    while (s.state() != QAbstractSocket::ConnectedState && t.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        s.waitForConnected(10);
    }
    if (s.state() != QAbstractSocket::ConnectedState)
        return "<no connection>";
    s.write(request);
    s.flush();
    QByteArray answer;
    while (t.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        s.waitForReadyRead(10);
        answer += s.readAll();
        if (s.state() == QAbstractSocket::UnconnectedState)
            break;
    }
    answer += s.readAll();
    return answer;
}

QByteArray plainAnswer(const QByteArray& body)
{
    return "HTTP/1.0 200 OK\nContent-Type: text/plain\nContent-Length: " + QByteArray::number(body.size()) + "\n\n"
           + body;
}

class TddListener : public FetchFixture {
protected:
    RecordingSink m_sink{{kSin1}};
    TddHttpServer m_server;
    void SetUp() override
    {
        FetchFixture::SetUp();
        m_server.client().setSettings(m_settings);
        m_server.client().setTaxYearAndKind("2025", 1);
        m_server.setProgressDialog(&m_sink);
        ASSERT_EQ(m_server.startServer(0), 0);
    }
    void TearDown() override
    {
        m_server.setProgressDialog(nullptr);
        m_server.stopWorkers();
        FetchFixture::TearDown();
    }
    // As the sign-in does: the dialog now waits for the one call-back.
    void arm() { m_server.client().awaitingCallback = true; }
    void waitForWorkers()
    {
        QElapsedTimer t;
        t.start();
        while (m_server.workersRunning() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

TEST_F(TddListener, RawRequestsGetTheirExactAnswers)
{
    struct Case {
        const char* name;
        QByteArray request;
        QByteArray answer;  // "page" for the page of an accepted call-back
        bool starts;
    };
    const QByteArray greeting = plainAnswer("Hello from Brindlewharf 2025");
    const std::vector<Case> cases = {
        {"other path", "GET /favicon.ico HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", greeting, false},
        {"logout", "GET /logout HTTP/1.1\r\n\r\n", plainAnswer("You have logged out of CRA secure session!"), false},
        {"3-character token", "GET /taxdata?t=abc HTTP/1.1\r\n\r\n", greeting, false},
        {"encoded 7 characters", "GET /taxdata?t=%41%42CDEFG HTTP/1.1\r\nHost: 127.0.0.1:16249\r\n\r\n", "page", true},
        {"upper-case route", "GET /TAXDATA?t=token-upper HTTP/1.1\r\n\r\n", "page", true},
        {"pwnoa route", "GET /pwnoa?t=token-pwnoa HTTP/1.1\r\n\r\n", "page", true},
        {"magic word", "GET /offline2468 HTTP/1.1\r\n\r\n", QByteArray(), false},
        {"referer names a route", "GET /other HTTP/1.1\r\nReferer: http://x/TAXDATA?t=abcdefgh\r\n\r\n", greeting, false},
        {"route not on the request line", "POST /taxdata?t=abcdefgh HTTP/1.1\r\n\r\n", greeting, false},
        {"foreign Host", "GET /taxdata?t=abcdefgh HTTP/1.1\r\nHost: evil.example:16249\r\n\r\n", greeting, false},
        {"garbage", QByteArray("\x01\x02garbage\n\n", 11), greeting, false},
        // The token would reach the fetch cut at its NUL: another token than the one accepted.
        {"NUL in the token", QByteArray("GET /pwnoa?t=tok\xff\xff\xff\0alue-2 HTTP/1.1\r\n\r\n", 39), greeting, false},
        {"encoded line break in the token", "GET /taxdata?t=abcdef%0D%0AX HTTP/1.1\r\n\r\n", greeting, false},
        // Decoded "abc /ef123", but the client would keep "abc%2", cut at the NUL.
        {"NUL inside an escape", QByteArray("GET /taxdata?t=abc%2\0/ef123 HTTP/1.1\r\n\r\n", 40), greeting, false},
        {"tab in the token", "GET /taxdata?t=abc\tdefgh HTTP/1.1\r\n\r\n", greeting, false},
        {"oversized", "GET /" + QByteArray(9000, 'a') + " HTTP/1.1\r\n\r\n", QByteArray(), false},
    };
    for (const Case& c : cases) {
        arm();
        // A fetch that starts gets a "not ready" answer three times and ends.
        if (c.starts)
            for (int i = 0; i < 3; ++i)
                m_service.enqueueGet(FakeTaxDataService::getCode("0", "not-ready-token"));
        const int requestsBefore = m_service.requestCount();
        const QByteArray answer = exchange(m_server.port(), c.request);
        if (c.answer == "page") {
            EXPECT_TRUE(answer.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html\nContent-Length: ")) << c.name;
            EXPECT_TRUE(answer.contains("Now back to Brindlewharf Auto-fill My Return!")) << c.name;
        } else {
            EXPECT_EQ(answer, c.answer) << c.name;
        }
        waitForWorkers();
        EXPECT_EQ(m_service.requestCount() > requestsBefore, c.starts) << c.name;
        m_server.client().awaitingCallback = false;
    }
    // The fetches that started each ended after three "not ready" answers.
    const auto steps = m_sink.steps();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), std::make_pair(1000, kTddFailNotReady)), 3);
}

TEST_F(TddListener, OneCallbackPerSignInOnlyWhileTheDialogWaits)
{
    // Not waiting: a good call-back gets the page and starts nothing.
    EXPECT_TRUE(exchange(m_server.port(), "GET /taxdata?t=early-token HTTP/1.1\r\n\r\n").contains("text/html"));
    waitForWorkers();
    EXPECT_EQ(m_service.requestCount(), 0);
    EXPECT_TRUE(m_server.client().callbackToken.empty());

    arm();
    m_service.enqueueGet(FakeTaxDataService::getCode("3", "t"));
    exchange(m_server.port(), "GET /taxdata?t=first-token HTTP/1.1\r\n\r\n");
    // A second call-back, while or after the first fetch runs, starts nothing more.
    exchange(m_server.port(), "GET /taxdata?t=second-token HTTP/1.1\r\n\r\n");
    waitForWorkers();
    EXPECT_EQ(m_service.requestCount(), 1);
    EXPECT_EQ(FakeTaxDataService::element(m_service.requests().at(0).body, "TokenIdentifier"), "first-token");
    EXPECT_EQ(m_sink.last(), std::make_pair(1000, 3));

    // No dialog bound: nothing starts.
    m_server.setProgressDialog(nullptr);
    m_server.client().awaitingCallback = true;
    exchange(m_server.port(), "GET /taxdata?t=third-token HTTP/1.1\r\n\r\n");
    waitForWorkers();
    EXPECT_EQ(m_service.requestCount(), 1);
}

TEST_F(TddListener, ListensOnLoopbackOnlyAndAPortInUseIsReported)
{
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.isLoopback() || a.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        EXPECT_EQ(exchange(m_server.port(), "GET /logout HTTP/1.1\r\n\r\n", a), "<no connection>") << a.toString().toStdString();
    }
    TddHttpServer second;
    second.client().setSettings(m_settings);
    EXPECT_EQ(second.startServer(m_server.port()), 200);
    EXPECT_FALSE(second.isRunning());
    QFile log(m_settings.LogPath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("http server up"));
    EXPECT_TRUE(text.contains("http server exception in start"));
    m_server.stopIfRunning();
    EXPECT_FALSE(m_server.isRunning());
}

} // namespace
