// Uploading a printed PDF to the e-signature service, for signature or for delivery, as the
// return tab does after the after-print dialog was accepted.
#include "CTaxData_RC71.h"
#include "TaxData_T183New.h"
#include "VelmoraClient.h"
#include "VelmoraTestSupport.h"

using namespace velmoratest;

namespace {
const char kReceiver[] = "ann@example.test";
const QString kSignTitlePrefix = QStringLiteral("Send Document for E-Signature through ");

struct ESignatureUpload : VelmoraTabFixture {
    Form_Return* tab = nullptr;
    QString pdf;
    QByteArray pdfBytes = "%PDF-1.4 the printed form\n%%EOF\n";

    void SetUp() override
    {
        VelmoraTabFixture::SetUp();
        tab = openTaxpayer(QStringLiteral("ann.r25"),
                           {QStringLiteral("53:fld_AmountPaid=100"), QStringLiteral("117:fld_RepID=R1")});
        ASSERT_TRUE(tab);
        pdf = path(QStringLiteral("Ann_Lee T183.pdf"));
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdfBytes);
    }

    // Yes to the confirmation, then the upload.
    void sign(int formId, bool dateFlag, const CString& sin = kSin)
    {
        TestMessages::queueAnswer(true);
        SendForESignature(tab, formId, dateFlag, QString::fromUtf8(kReceiver), sin, "Ann", pdf);
    }
    void deliver(int formId)
    {
        TestMessages::queueAnswer(true);
        SendForEDelivery(tab, formId, QString::fromUtf8(kReceiver), kSin, "Ann", pdf);
    }
    QString requestIdOf(int formId)
    {
        CTaxData_Form* form = tab->ReturnData()->GetCurrentForm(formId, 0, false);
        if (auto* t183 = qobject_cast<TaxData_T183New*>(form))
            return t183->fld_ESignRequestID.value;
        if (auto* rc71 = qobject_cast<CTaxData_RC71*>(form))
            return rc71->fld_ESignRequestID.value;
        return QStringLiteral("<no form>");
    }
    // The messages after the confirmation question.
    static QStringList shownAfterQuestion()
    {
        QStringList texts = shelltest::seenTexts();
        if (!texts.isEmpty())
            texts.removeFirst();
        return texts;
    }
};
} // namespace

TEST_F(ESignatureUpload, AT183WithItsSignDateGoesWithEveryItemInOrder)
{
    QtLogCapture log;
    sign(96, true);

    // The user was asked first, on the service's address, with the document's password.
    ASSERT_FALSE(TestMessages::seen().empty());
    const TestMessages::Entry& asked = TestMessages::seen().front();
    EXPECT_EQ(asked.kind, MsgKind::Question);
    EXPECT_EQ(QString(asked.title), kSignTitlePrefix + velmora->baseAddress());
    EXPECT_EQ(QString(asked.text), QStringLiteral("An E-Signature link email will be sent to ann@example.test. Client "
                                                  "can access to sign the file using 6789 (last 4 digits of the "
                                                  "S.I.N.) as password."));
    EXPECT_EQ(shownAfterQuestion(), QStringList{"Sent"});

    const QList<FakeVelmoraServer::Call> uploads = velmora->callsTo(FakeVelmoraServer::Route::Upload);
    ASSERT_EQ(uploads.size(), 1);
    const FakeVelmoraServer::Call& u = uploads[0];
    const QList<QPair<QString, QString>> items = {
        {"email", kReceiver},
        {"password", "6789"},
        {"licdata", kSin},
        {"expires_in_days", "30"},
        {"date_pos", "[{\"page\": 0}]"},
        {"sw", "T1BW2025"},
        {"func", "VELMORA"},
        {"form", "T183"},
        {"sender_note", "This is for Ann (tax year 2025), default password is last 4 digits of SIN"},
        {"msg1", expectedProof("VELMORA", "T183", QString::fromLatin1(kSin))},
        {"login_type", "quillstone"},
    };
    EXPECT_EQ(u.items, items);
    EXPECT_EQ(u.authorization, QStringLiteral("Basic ") + QString::fromLatin1(velmora->basicCredentials()));
    EXPECT_EQ(u.filePartName, QStringLiteral("document_file"));
    EXPECT_EQ(u.fileFileName, QStringLiteral("Ann_Lee T183.pdf"));
    EXPECT_EQ(u.fileContent, pdfBytes);

    // The request id is kept in the T183, to be saved with the return.
    EXPECT_EQ(requestIdOf(96), QStringLiteral("57"));
    EXPECT_EQ(requestIdOf(53), QString());
    EXPECT_TRUE(tab->IsChanged());
    EXPECT_EQ(QtLogCapture::lines(), QStringList{"send esign, returns srcID: 57"});
}

TEST_F(ESignatureUpload, EachFormHasItsCodeAndOnlyT183AndRC71KeepTheirId)
{
    struct Case {
        int formId;
        bool dateFlag;
        bool delivery;
        const char* function;
        const char* form;
        bool datePos;
        int keptIn;  // the form that keeps the id, 0 for none
    };
    const Case cases[] = {
        {96, false, false, "VELMORA", "T183", false, 96},
        {53, true, false, "VELMORA", "RC71", true, 53},  // a caller's date flag is the caller's
        {117, true, false, "VELMORA", "T1013", true, 0},
        {0, false, true, "VELDELI", "T1GEN", false, 0},
        {101, false, true, "VELDELI", "T1135", false, 0},
        {96, false, true, "VELDELI", "T1GEN", false, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.formId).arg(c.function).toStdString());
        tab->ReturnData()->SetInfoString(10002, "");
        tab->ReturnData()->SetInfoString(10005, "");
        velmora->setAnswer(FakeVelmoraServer::Route::Upload,
                           FakeVelmoraServer::json(QByteArray(R"({"message":"Sent","sr_id":)") + QByteArray::number(60 + n) + "}"));
        TestMessages::clear();
        if (c.delivery)
            deliver(c.formId);
        else
            sign(c.formId, c.dateFlag);
        EXPECT_EQ(shownAfterQuestion(), QStringList{"Sent"});
        if (c.delivery) {
            EXPECT_EQ(QString(TestMessages::seen().front().title),
                      QStringLiteral("Send Document for E-Delivery through ") + velmora->baseAddress());
        }
        const FakeVelmoraServer::Call u = velmora->callsTo(FakeVelmoraServer::Route::Upload).value(n++);
        EXPECT_EQ(u.item("func"), QString::fromLatin1(c.function));
        EXPECT_EQ(u.item("form"), QString::fromLatin1(c.form));
        EXPECT_EQ(u.item("msg1"), expectedProof(c.function, c.form, QString::fromLatin1(kSin)));
        EXPECT_EQ(u.keys().contains(QStringLiteral("date_pos")), c.datePos);
        EXPECT_EQ(requestIdOf(96), c.keptIn == 96 ? QString::number(59 + n) : QString());
        EXPECT_EQ(requestIdOf(53), c.keptIn == 53 ? QString::number(59 + n) : QString());
    }
}

TEST_F(ESignatureUpload, AnAnswerWithoutMessageOrIdIsShownRawAndNothingIsKept)
{
    struct Case {
        bool delivery;
        QByteArray answer;
        int status;
        const char* shown;  // null: "Invalid result returned." and the answer
    };
    const Case cases[] = {
        {false, R"({"message":"Sent","sr_id":57)", 200, nullptr},  // cut short
        {false, "<h1>Bad gateway</h1>", 502, nullptr},
        {false, R"({"message":"Sent"})", 200, nullptr},
        {false, R"({"message":"Sent","sr_id":"57/../x"})", 200, nullptr},
        {false, R"({"message":"Sent","sr_id":5.5})", 200, nullptr},
        {false, R"({"message":"Sent","sr_id":-3})", 200, nullptr},
        {false, R"({"sr_id":57})", 200, nullptr},
        {false, R"({"message":"Unauthenticated."})", 401, nullptr},
        {true, R"({"sr_id":57})", 200, nullptr},
        {true, "not json", 200, nullptr},
        // Whatever the outcome, the service's own message is shown as it comes.
        {true, R"({"message":"Unauthenticated."})", 401, "Unauthenticated."},
        {true, R"({"message":"Delivered"})", 200, "Delivered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.constData());
        velmora->setAnswer(FakeVelmoraServer::Route::Upload, FakeVelmoraServer::json(c.answer, c.status));
        TestMessages::clear();
        if (c.delivery)
            deliver(0);
        else
            sign(96, true);
        const QString expected =
            c.shown ? QString::fromUtf8(c.shown) : QStringLiteral("Invalid result returned.\n") + QString::fromUtf8(c.answer);
        EXPECT_EQ(shownAfterQuestion(), QStringList{expected});
        EXPECT_EQ(requestIdOf(96), QString());
    }
    EXPECT_FALSE(tab->IsChanged());
}

TEST_F(ESignatureUpload, NothingIsSentWithoutConsentAccountNumberOrHttps)
{
    // No.
    TestMessages::queueAnswer(false);
    SendForESignature(tab, 96, true, QString::fromUtf8(kReceiver), kSin, "Ann", pdf);
    EXPECT_EQ(shelltest::seenTexts().size(), 1);

    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<void()> reset;
        CString sin;
        const char* shown;
    };
    const Case cases[] = {
        {"no account", [this] { shell.config.m_VelmoraPswd = ""; }, [this] { shell.config.m_VelmoraPswd = kPassword; },
         kSin, "Please enter the email and password of your E-Signature service account in Start | Preference first."},
        {"an http address",
         [this] { shell.config.m_VelmoraServer = CString(QStringLiteral("http://") + velmora->host()); },
         [this] { shell.config.m_VelmoraServer = CString(velmora->baseAddress()); }, kSin,
         "The E-Signature service address (VelmoraServer) is not an https address; nothing is sent."},
        {"no request key", [this] { shell.config.m_FilingKey = ""; },
         [this] { shell.config.m_FilingKey = kRequestKey; }, kSin,
         "The setting FilingKey of this installation is not configured. Add it to gr_path.ini in the program folder."},
        {"no number", [] {}, [] {}, "",
         "Please enter the taxpayer's S.I.N. first: its last 4 digits are the document's password."},
    };
    for (const Case& c : cases) {
        TestMessages::clear();
        c.set();
        sign(96, true, c.sin);
        c.reset();
        EXPECT_EQ(shelltest::seenTexts(), QStringList{QString::fromUtf8(c.shown)}) << c.what;
    }
    EXPECT_EQ(velmora->requestCount(), 0);
}

TEST_F(ESignatureUpload, NoAnswerGivesTheNetworkMessage)
{
    const QString failed = QStringLiteral("Network query failed, check firewall settings.");
    // A certificate nobody vouched for: nothing reaches the service.
    QWebClient::setExtraCaCertificates({});
    sign(96, true);
    QWebClient::setExtraCaCertificates({TestCertificates::shared().ca});
    EXPECT_EQ(shownAfterQuestion(), QStringList{failed});
    EXPECT_EQ(velmora->requestCount(), 0);

    // Silence ends at the configured time, not the default of two minutes.
    TestMessages::clear();
    velmora->setAnswer(FakeVelmoraServer::Route::Upload, FakeVelmoraServer::silence());
    QWebClient::setDefaultTimeout(500);
    QElapsedTimer clock;
    clock.start();
    sign(96, true);
    EXPECT_EQ(shownAfterQuestion(), QStringList{failed});
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_EQ(requestIdOf(96), QString());
}

TEST_F(ESignatureUpload, NoLogHoldsThePasswordOrTheFullNumber)
{
    QtLogCapture log;
    sign(96, true);
    deliver(0);
    const QByteArray logged = QtLogCapture::lines().join('\n').toUtf8() + allFileBytes(shell.context->RunFolder());
    for (const QByteArray& secret : {QByteArray(kPassword), velmora->basicCredentials(), QByteArray(kSin)})
        EXPECT_FALSE(logged.contains(secret)) << secret.constData();
}
