// Sending a return file or the log file to the support team: the address check of the dialog
// and the upload the main window's commands make.
#include "DlgSendFileForHelp.h"
#include "FakeHttpsServer.h"
#include "FormkitClock.h"
#include "MainWindowTestSupport.h"
#include "QWebClient.h"
#include "TabWndApp.h"
#include <QLineEdit>
#include <QMutexLocker>
#include <QTextEdit>

using shelltest::FakeReturnTab;
using shelltest::RecordingMainWindow;
using shelltest::seenTexts;
using shelltest::Shell;

namespace {

const QString kNotSent = QStringLiteral("file is NOT sent, please contact us for solution.");

// The support team's upload page: answers every request with the status it is given.
class FakeSupportServer : public FakeHttpsServer {
public:
    ~FakeSupportServer() override { stop(); }
    void setStatus(int status)
    {
        QMutexLocker locker(&lock());
        m_status = status;
    }
    // Never answers: the connection stays open.
    void setSilent(bool silent)
    {
        QMutexLocker locker(&lock());
        m_silent = silent;
    }

protected:
    Answer respond(const Request&) override
    {
        QMutexLocker locker(&lock());
        Answer a;
        a.status = m_status;
        a.silent = m_silent;
        a.body = "done";
        a.contentType = "text/plain";
        return a;
    }

private:
    int m_status = 200;
    bool m_silent = false;
};

// One part of a multipart form: its name, file name (empty for an item) and body.
struct FormPart {
    QString name;
    QString fileName;
    QByteArray body;
};

QString parameter(const QByteArray& headers, const QByteArray& key)
{
    const QByteArray marker = "; " + key + "=\"";
    const int at = headers.indexOf(marker);
    if (at < 0)
        return QString();
    const int start = at + marker.size();
    return QString::fromUtf8(headers.mid(start, headers.indexOf('"', start) - start));
}

QList<FormPart> formParts(const FakeHttpsServer::Request& request)
{
    QByteArray boundary = request.headers.value("content-type");
    boundary = boundary.mid(boundary.indexOf("boundary=") + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QList<FormPart> parts;
    const QByteArray delimiter = "--" + boundary;
    int pos = request.body.indexOf(delimiter);
    while (pos >= 0) {
        const int start = pos + delimiter.size();
        if (request.body.mid(start, 2) == "--")
            break;
        const int next = request.body.indexOf(delimiter, start);
        if (next < 0)
            break;
        const QByteArray chunk = request.body.mid(start + 2, next - start - 4);  // past CRLF, before CRLF
        const int split = chunk.indexOf("\r\n\r\n");
        const QByteArray headers = chunk.left(split);
        parts.append({parameter(headers, "name"), parameter(headers, "filename"), chunk.mid(split + 4)});
        pos = next;
    }
    return parts;
}

struct SendFileForHelp : ::testing::Test {
    Shell shell;
    std::unique_ptr<RecordingMainWindow> window;
    std::unique_ptr<FakeSupportServer> support;

    void SetUp() override
    {
        AppTitle = QStringLiteral("Brindlewharf 2025");
        ASSERT_TRUE(TestCertificates::shared().ok);
        QWebClient::setExtraCaCertificates({TestCertificates::shared().ca});
        support = std::make_unique<FakeSupportServer>();
        ASSERT_TRUE(support->start());
        FormkitClock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 30, 15)));
        shell.context->Web().m_SupportHost = support->host();
        window = std::make_unique<RecordingMainWindow>(*shell.context);
    }
    void TearDown() override
    {
        window.reset();
        support.reset();
        QWebClient::setExtraCaCertificates({});
        FormkitClock::setFixed(QDateTime());
    }

    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = shell.store.dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    FakeReturnTab* addTab(const QString& filePath)
    {
        auto* tab = new FakeReturnTab(filePath, window.get(), window->OpenReturns() + 1);
        tab->filePath = filePath;
        window->AddReturnTab(tab);
        return tab;
    }

    // Answers the next send dialog with that address and message, checking its title.
    static void answerDialog(const QString& title, const QString& email, const QString& message)
    {
        shelltest::whenModalOpens<DlgSendFileForHelp>([=](DlgSendFileForHelp* dialog) {
            EXPECT_EQ(dialog->windowTitle(), title);
            shelltest::child<QLineEdit>(dialog, "edtEmail")->setText(email);
            shelltest::child<QTextEdit>(dialog, "edtMsg")->setPlainText(message);
            dialog->accept();
        });
    }

    void sendReturn() { window->findChild<QAction*>("actionSend_Return_File_to_Corvantis")->trigger(); }
};
} // namespace

TEST(SendFileForHelpDialog, TheWholeAddressMustBeAnEmailAddressInAnyCase)
{
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"ann.lee@example.com", true},     // lower case
        {"ANN_LEE+TAX@MAIL.EXAMPLE.CA", true},  // upper case, two-letter ending
        {"a%b-c@x-y.info", true},          // four-letter ending
        {"ann@example.museu", false},      // five letters
        {" ann@example.com", false},       // leading blank: not the whole text
        {"ann@example.com ", false},       // trailing blank
        {"ann@example", false},            // no ending
        {"annexample.com", false},         // no @
        {"", false},
    };
    for (const Case& c : cases) {
        TestMessages::clear();
        DlgSendFileForHelp dialog;
        shelltest::child<QLineEdit>(&dialog, "edtEmail")->setText(QString::fromUtf8(c.address));
        shelltest::child<QTextEdit>(&dialog, "edtMsg")->setPlainText(QStringLiteral("line one\nline two"));
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.address;
        EXPECT_EQ(seenTexts(), c.accepted ? QStringList() : QStringList{"please enter a valid email address."})
            << c.address;
        // The inputs are kept either way.
        EXPECT_EQ(dialog.Email(), QString::fromUtf8(c.address));
        EXPECT_EQ(dialog.Message(), QStringLiteral("line one\nline two"));
    }
}

TEST_F(SendFileForHelp, TheSavedReturnReachesTheSupportServerUnderTheClockNameWithItsBareFileName)
{
    const QByteArray content("the return file\0with a zero byte", 32);
    FakeReturnTab* tab = addTab(writeFile(QStringLiteral("ann lee.r25"), content));
    answerDialog(QStringLiteral("Send Return File for Help"), QStringLiteral("ann@example.com"),
                 QStringLiteral("It does not add up."));
    sendReturn();

    EXPECT_EQ(tab->events, QStringList{"commit"});
    EXPECT_EQ(seenTexts(), QStringList{"file is sent successfully, we will contact you at ann@example.com"});
    const QList<FakeHttpsServer::Request> requests = support->requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, QByteArray("POST"));
    EXPECT_EQ(requests[0].path, QByteArray("/php/fileupload2.php"));
    const QList<FormPart> parts = formParts(requests[0]);
    ASSERT_EQ(parts.size(), 4);
    // The items, then the file named from the fixed clock (2 March, 10:30) and the file name.
    EXPECT_EQ(parts[0].name, QStringLiteral("email"));
    EXPECT_EQ(parts[0].body, QByteArray("ann@example.com"));
    EXPECT_EQ(parts[1].name, QStringLiteral("msg"));
    EXPECT_EQ(parts[1].body, QByteArray("Brindlewharf 2025 special\nIt does not add up."));
    // Only the file's name: its folder names the user's account.
    EXPECT_EQ(parts[2].name, QStringLiteral("path"));
    EXPECT_EQ(parts[2].body, QByteArray("ann lee.r25"));
    EXPECT_EQ(parts[3].name, QStringLiteral("file"));
    EXPECT_EQ(parts[3].fileName, QStringLiteral("03021030-ann lee.r25"));
    EXPECT_EQ(parts[3].body, content);
}

TEST_F(SendFileForHelp, TheLogFileGoesWithTheProductName)
{
    writeFile(QStringLiteral("run/tddlog.txt"), "log lines\n");
    answerDialog(QStringLiteral("Send Log File for Help"), QStringLiteral("bo@example.org"), QStringLiteral("crash"));
    window->findChild<QAction*>("actionSend_Log_File_for_Help")->trigger();

    EXPECT_EQ(seenTexts(), QStringList{"file is sent successfully, we will contact you at bo@example.org"});
    ASSERT_EQ(support->requestCount(), 1);
    const QList<FormPart> parts = formParts(support->requests()[0]);
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[1].body, QByteArray("Brindlewharf 2025\ncrash"));
    EXPECT_EQ(parts[3].fileName, QStringLiteral("03021030-tddlog.txt"));
}

TEST_F(SendFileForHelp, FailuresAreReportedAndNothingIsClaimedSent)
{
    // The server answers with an error.
    support->setStatus(500);
    addTab(writeFile(QStringLiteral("a.r25"), "return"));
    answerDialog(QStringLiteral("Send Return File for Help"), QStringLiteral("ann@example.com"), QString());
    sendReturn();
    EXPECT_EQ(seenTexts(), QStringList{kNotSent});
    EXPECT_EQ(support->requestCount(), 1);

    // The server takes the upload but never answers within the time allowed.
    TestMessages::clear();
    support->setSilent(true);
    const int timeout = QWebClient::defaultTimeout();
    QWebClient::setDefaultTimeout(500);
    answerDialog(QStringLiteral("Send Return File for Help"), QStringLiteral("ann@example.com"), QString());
    sendReturn();
    QWebClient::setDefaultTimeout(timeout);
    support->setSilent(false);
    EXPECT_EQ(seenTexts(), QStringList{kNotSent});
    EXPECT_EQ(support->requestCount(), 2);

    // The saved file went away: nothing is sent.
    TestMessages::clear();
    QFile::remove(shell.store.dir.filePath(QStringLiteral("a.r25")));
    answerDialog(QStringLiteral("Send Return File for Help"), QStringLiteral("ann@example.com"), QString());
    sendReturn();
    EXPECT_EQ(seenTexts(), QStringList{"cannot read this file"});
    EXPECT_EQ(support->requestCount(), 2);

    // No server listens any more: the connection is refused.
    TestMessages::clear();
    writeFile(QStringLiteral("a.r25"), "return");
    support.reset();
    answerDialog(QStringLiteral("Send Return File for Help"), QStringLiteral("ann@example.com"), QString());
    sendReturn();
    EXPECT_EQ(seenTexts(), QStringList{kNotSent});

    // Without a log file.
    TestMessages::clear();
    answerDialog(QStringLiteral("Send Log File for Help"), QStringLiteral("ann@example.com"), QString());
    window->findChild<QAction*>("actionSend_Log_File_for_Help")->trigger();
    EXPECT_EQ(seenTexts(), QStringList{"Log file read error!"});
}

TEST_F(SendFileForHelp, WithoutASupportHostTheCommandSaysSoAndAsksNothing)
{
    shell.context->Web().m_SupportHost = "";
    addTab(writeFile(QStringLiteral("a.r25"), "return"));
    sendReturn();
    EXPECT_EQ(seenTexts(), QStringList{CT1AppConfig::MissingSettingText(QStringLiteral("SupportHost"))});
    EXPECT_EQ(support->requestCount(), 0);
}

TEST_F(SendFileForHelp, CancelSendsNothing)
{
    addTab(writeFile(QStringLiteral("a.r25"), "return"));
    shelltest::whenModalOpens<DlgSendFileForHelp>([](DlgSendFileForHelp* dialog) { dialog->reject(); });
    sendReturn();
    EXPECT_TRUE(seenTexts().isEmpty());
    EXPECT_EQ(support->requestCount(), 0);
}
