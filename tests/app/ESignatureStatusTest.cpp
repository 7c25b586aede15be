// Asking the e-signature service for the state of a T183's or RC71's signature request, from
// the return tab's events, against the service's stand-in.
#include "CTaxData_RC71.h"
#include "TaxData_T183New.h"
#include "WebServiceSettings.h"
#include "VelmoraTestSupport.h"
#include <ctime>

using namespace velmoratest;

namespace {
constexpr int kAskT183Status = 1832;
constexpr int kAskRC71Status = 1872;

// Local time is five hours behind UTC (no summer time) for the length of a test.
struct FixedZone {
    QByteArray before = qgetenv("TZ");
    FixedZone()
    {
        qputenv("TZ", "EST5");
        tzset();
    }
    ~FixedZone()
    {
        if (before.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", before);
        tzset();
    }
};

struct ESignatureStatus : VelmoraTabFixture {
    TaxData_T183New* t183(Form_Return* tab)
    {
        return qobject_cast<TaxData_T183New*>(tab->ReturnData()->GetCurrentForm(96, 0, false));
    }
};
} // namespace

TEST_F(ESignatureStatus, APendingRequestIsAskedWithAFreshTokenUnderItsId)
{
    Form_Return* tab = openTaxpayer(QStringLiteral("ann.r25"), {QStringLiteral("96:fld_ESignRequestID= 57 ")});
    ASSERT_TRUE(tab);
    velmora->setAnswer(FakeVelmoraServer::Route::Status, FakeVelmoraServer::json(R"({"sr_id":57,"status":"pending"})"));

    sendTabEvent(tab, kAskT183Status);
    sendTabEvent(tab, kAskT183Status);

    const QString pending = QStringLiteral("Status: pending Signature time is not available.");
    EXPECT_EQ(shelltest::seenTexts(), (QStringList{pending, pending}));
    const QList<FakeVelmoraServer::Call> calls = velmora->calls();
    ASSERT_EQ(calls.size(), 4);
    const QStringList tokens = velmora->issuedTokens();
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_NE(tokens[0], tokens[1]);
    for (int i = 0; i < 2; ++i) {
        const FakeVelmoraServer::Call& login = calls[2 * i];
        const FakeVelmoraServer::Call& status = calls[2 * i + 1];
        EXPECT_EQ(login.route, FakeVelmoraServer::Route::Login);
        EXPECT_EQ(login.items, (QList<QPair<QString, QString>>{{"email", kEmail}, {"password", kPassword}}));
        EXPECT_TRUE(login.authorization.isEmpty());
        EXPECT_EQ(status.request.path, QByteArray("/api/signature-requests/57"));
        EXPECT_EQ(status.authorization, QStringLiteral("Bearer ") + tokens[i]);
    }
    EXPECT_FALSE(t183(tab)->hasSignDate());
}

TEST_F(ESignatureStatus, ACompletedRequestSetsTheT183SigningTimeInLocalTime)
{
    FixedZone zone;
    struct Case {
        const char* answer;
        const char* text;
        QDate date;      // the local signing date, null when the form stays unsigned
        const char* time;
    };
    const Case cases[] = {
        // 14:05:09 UTC is 09:05:09 five hours behind.
        {R"({"sr_id":57,"status":"Completed","completed_at_utc":"2026-03-01T14:05:09Z"})",
         "Status: Completed Signed time: 2026-03-01T14:05:09Z", QDate(2026, 3, 1), "09:05:09"},
        // 03:30 UTC on March 1 is still February 28 here; a time without a zone is UTC.
        {R"({"sr_id":57,"status":"COMPLETED","completed_at_utc":"2026-03-01T03:30:00.000000"})",
         "Status: COMPLETED Signed time: 2026-03-01T03:30:00.000000", QDate(2026, 2, 28), "22:30:00"},
        {R"({"sr_id":57,"status":"completed"})", "Status: completed No signed time is returned.", QDate(), ""},
        {R"({"sr_id":57,"status":"Completed","completed_at_utc":"last Tuesday"})",
         "Status: Completed Signed time: last Tuesday The signed time cannot be read; the form is not changed.",
         QDate(), ""},
        {R"({"sr_id":57,"status":"Completed","completed_at_utc":"2026-02-30T10:00:00Z"})",
         "Status: Completed Signed time: 2026-02-30T10:00:00Z The signed time cannot be read; the form is not "
         "changed.",
         QDate(), ""},
        {R"({"sr_id":57})", "Status:  Signature time is not available.", QDate(), ""},
        {R"({"sr_id":57,"status":"declined","completed_at_utc":"2026-03-01T14:05:09Z"})",
         "Status: declined Signature time is not available.", QDate(), ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Form_Return* tab = openTaxpayer(QStringLiteral("s%1.r25").arg(n++), {QStringLiteral("96:fld_ESignRequestID=57")});
        ASSERT_TRUE(tab);
        velmora->setAnswer(FakeVelmoraServer::Route::Status, FakeVelmoraServer::json(c.answer));
        TestMessages::clear();

        sendTabEvent(tab, kAskT183Status);

        EXPECT_EQ(shelltest::seenTexts(), QStringList{QString::fromUtf8(c.text)});
        TaxData_T183New* form = t183(tab);
        EXPECT_EQ(form->fld_SignDate.value, c.date);
        EXPECT_EQ(QString(form->fld_SignTime.value), QString::fromUtf8(c.time));
        EXPECT_EQ(form->fld_bSignDateSet.value, c.date.isValid() ? 1 : 0);
        EXPECT_EQ(tab->IsChanged(), c.date.isValid());
    }
}

TEST_F(ESignatureStatus, AnAnswerWithoutRequestIdIsShownRawAndChangesNothing)
{
    const char* const answers[] = {R"({"status":"Completed","completed_at_utc":"2026-03-01T14:05:09Z"})",
                                   "{\"sr_id\":57,\"status\":\"Compl", "<b>Bad gateway</b>"};
    int n = 0;
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        Form_Return* tab = openTaxpayer(QStringLiteral("r%1.r25").arg(n++), {QStringLiteral("96:fld_ESignRequestID=57")});
        ASSERT_TRUE(tab);
        velmora->setAnswer(FakeVelmoraServer::Route::Status, FakeVelmoraServer::json(answer));
        TestMessages::clear();
        sendTabEvent(tab, kAskT183Status);
        EXPECT_EQ(shelltest::seenTexts(), QStringList{QStringLiteral("Invalid result returned.\n") + QLatin1String(answer)});
        EXPECT_FALSE(t183(tab)->hasSignDate());
        EXPECT_FALSE(tab->IsChanged());
    }
}

TEST_F(ESignatureStatus, TheRC71IsAskedUnderItsOwnIdAndTheT183StaysAsItWas)
{
    Form_Return* tab = openTaxpayer(QStringLiteral("ann.r25"), {QStringLiteral("53:fld_ESignRequestID=81"),
                                                                QStringLiteral("96:fld_ESignRequestID=57")});
    ASSERT_TRUE(tab);
    velmora->setAnswer(FakeVelmoraServer::Route::Status,
                       FakeVelmoraServer::json(R"({"sr_id":81,"status":"completed","completed_at_utc":"2026-03-01T14:05:09Z"})"));
    sendTabEvent(tab, kAskRC71Status);
    EXPECT_EQ(shelltest::seenTexts(), QStringList{"Status: completed Signed time: 2026-03-01T14:05:09Z"});
    ASSERT_EQ(velmora->callsTo(FakeVelmoraServer::Route::Status).size(), 1);
    EXPECT_EQ(velmora->callsTo(FakeVelmoraServer::Route::Status)[0].request.path,
              QByteArray("/api/signature-requests/81"));
    EXPECT_FALSE(t183(tab)->hasSignDate());
}

TEST_F(ESignatureStatus, WithoutAUsableStoredIdNothingIsAsked)
{
    struct Case {
        QStringList fields;
        int event;
        const char* text;
    };
    const Case cases[] = {
        {{QStringLiteral("96:fld_ESignRequestID=   ")}, kAskT183Status, "E-Signature request has not been initiated!"},
        {{}, kAskRC71Status, "E-Signature request has not been initiated!"},  // no RC71 at all
        // The id goes into the address: anything but digits is refused.
        {{QStringLiteral("96:fld_ESignRequestID=57/../x")}, kAskT183Status,
         "The stored E-Signature request id \"57/../x\" is not valid; no status can be asked."},
        {{QStringLiteral("53:fld_ESignRequestID=8?a=1")}, kAskRC71Status,
         "The stored E-Signature request id \"8?a=1\" is not valid; no status can be asked."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Form_Return* tab = openTaxpayer(QStringLiteral("n%1.r25").arg(n++), c.fields);
        ASSERT_TRUE(tab);
        TestMessages::clear();
        sendTabEvent(tab, c.event);
        EXPECT_EQ(shelltest::seenTexts(), QStringList{QString::fromUtf8(c.text)});
    }
    EXPECT_EQ(velmora->requestCount(), 0);
}

TEST_F(ESignatureStatus, LoginTroubleEndsWithTheLoginMessage)
{
    const QString loginFailed = QStringLiteral("Login to the E-Signature service failed. Please check the service's "
                                               "email and password setting in Start | Preference.");
    Form_Return* tab = openTaxpayer(QStringLiteral("ann.r25"), {QStringLiteral("96:fld_ESignRequestID=57")});
    ASSERT_TRUE(tab);

    // A wrong password.
    shell.config.m_VelmoraPswd = "wrong";
    sendTabEvent(tab, kAskT183Status);
    EXPECT_EQ(shelltest::seenTexts(), QStringList{loginFailed});
    EXPECT_TRUE(velmora->issuedTokens().isEmpty());
    shell.config.m_VelmoraPswd = kPassword;

    // A certificate nobody vouched for: nothing reaches the service.
    TestMessages::clear();
    const int before = velmora->requestCount();
    QWebClient::setExtraCaCertificates({});
    sendTabEvent(tab, kAskT183Status);
    QWebClient::setExtraCaCertificates({TestCertificates::shared().ca});
    EXPECT_EQ(shelltest::seenTexts(), QStringList{loginFailed});
    EXPECT_EQ(velmora->requestCount(), before);

    // No account: nothing is sent and the user is told where to enter it.
    TestMessages::clear();
    shell.config.m_VelmoraEmail = "";
    sendTabEvent(tab, kAskT183Status);
    EXPECT_EQ(shelltest::seenTexts(), QStringList{"Please enter the email and password of your E-Signature service "
                                                  "account in Start | Preference first."});
    EXPECT_EQ(velmora->callsTo(FakeVelmoraServer::Route::Status).size(), 0);
    shell.config.m_VelmoraEmail = kEmail;

    // An address that is not https: the credentials never leave.
    TestMessages::clear();
    shell.config.m_VelmoraServer = CString(QStringLiteral("http://") + velmora->host());
    sendTabEvent(tab, kAskT183Status);
    EXPECT_EQ(shelltest::seenTexts(), QStringList{"The E-Signature service address (VelmoraServer) is not an https "
                                                  "address; nothing is sent."});
    EXPECT_EQ(velmora->requestCount(), before);
}

TEST_F(ESignatureStatus, ASilentServiceGivesTheNetworkMessageAtTheTimeout)
{
    Form_Return* tab = openTaxpayer(QStringLiteral("ann.r25"), {QStringLiteral("96:fld_ESignRequestID=57")});
    ASSERT_TRUE(tab);
    velmora->setAnswer(FakeVelmoraServer::Route::Status, FakeVelmoraServer::silence());
    QWebClient::setDefaultTimeout(500);
    QElapsedTimer clock;
    clock.start();
    sendTabEvent(tab, kAskT183Status);
    EXPECT_EQ(shelltest::seenTexts(), QStringList{"Network query failed, check firewall settings."});
    // The configured time applied, not the default of two minutes.
    EXPECT_LT(clock.elapsed(), 60000);
}

TEST_F(ESignatureStatus, NoLogHoldsThePasswordOrTheToken)
{
    QtLogCapture log;
    Form_Return* tab = openTaxpayer(QStringLiteral("ann.r25"), {QStringLiteral("96:fld_ESignRequestID=57")});
    ASSERT_TRUE(tab);
    velmora->setAnswer(FakeVelmoraServer::Route::Status,
                       FakeVelmoraServer::json(R"({"sr_id":57,"status":"completed","completed_at_utc":"2026-03-01T14:05:09Z"})"));
    sendTabEvent(tab, kAskT183Status);
    ASSERT_EQ(velmora->issuedTokens().size(), 1);
    const QString token = velmora->issuedTokens().first();
    const QByteArray logged = QtLogCapture::lines().join('\n').toUtf8() + allFileBytes(shell.context->RunFolder());
    for (const QByteArray& secret : {QByteArray(kPassword), token.toUtf8(), velmora->basicCredentials()})
        EXPECT_FALSE(logged.contains(secret)) << secret.constData();
}

TEST_F(ESignatureStatus, TheServiceIsTrustedThroughTheProgramsAuthoritySetting)
{
    Form_Return* tab = openTaxpayer(QStringLiteral("ann.r25"), {QStringLiteral("96:fld_ESignRequestID=57")});
    ASSERT_TRUE(tab);
    const QString pem = path(QStringLiteral("authority.pem"));
    ASSERT_TRUE(apptest::writeFile(pem, TestCertificates::shared().ca.toPem()));
    QWebClient::setExtraCaCertificates({});
    shell.config.m_FilingCACertFile = CString(pem);
    shell.config.m_WebServiceTimeout = "30";
    ASSERT_EQ(ApplyWebServiceSettings(shell.config), 0);

    sendTabEvent(tab, kAskT183Status);
    EXPECT_EQ(shelltest::seenTexts(), QStringList{"Status: pending Signature time is not available."});
}
