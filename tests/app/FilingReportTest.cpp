// The report of a filing to the e-signature service's account, as the filing dialogs ask the
// return tab for it.
#include "VelmoraClient.h"
#include "VelmoraTestSupport.h"

using namespace velmoratest;

namespace {
struct FilingReport : VelmoraTabFixture {
    Form_Return* tab = nullptr;
    void SetUp() override
    {
        VelmoraTabFixture::SetUp();
        shell.config.m_bFilingReport = true;
        tab = openTaxpayer(QStringLiteral("ann.r25"));
        ASSERT_TRUE(tab);
    }
};

QByteArray jsonOfLength(int length)
{
    QByteArray body = "{\"message\":\"";
    body += QByteArray(length - body.size() - 2, 'x');
    return body + "\"}";
}
} // namespace

TEST(FilingReportNumber, TheSecondToSixthCharactersAreMasked)
{
    struct Case {
        const char* sin;
        const char* masked;
    };
    const Case cases[] = {{"123456789", "1*****789"}, {"1234567", "1*****7"}, {"123456", "1*****"},
                          {"12345", "1*****"},         {"9", "9*****"},         {"", "*****"}};
    for (const Case& c : cases)
        EXPECT_EQ(QString(MaskedFilingNumber(c.sin)), QString::fromUtf8(c.masked)) << c.sin;
}

TEST_F(FilingReport, TheReportCarriesTheMaskedNumberAndItsProof)
{
    EXPECT_EQ(tab->SendFilingReport(1, true, "TN555", "Accepted, thank you"), 0);
    EXPECT_EQ(tab->SendFilingReport(96, false, "code=E12", "Rejected: PAD"), 0);

    const QList<FakeVelmoraServer::Call> reports = velmora->callsTo(FakeVelmoraServer::Route::Filing);
    ASSERT_EQ(reports.size(), 2);
    const QList<QPair<QString, QString>> accepted = {
        {"licdata", "1*****789"},
        {"sw", "T1BW2025"},
        {"func", "FLNGRCD"},
        {"form", "T1"},
        {"msg1", expectedProof("FLNGRCD", "T1", QStringLiteral("1*****789"))},
        {"taxpayer_name", "Ann Lee"},
        {"taxpayer_phone", "6135550100"},
        {"login_type", "quillstone"},
        {"filed_at", ""},
        {"tax_year_end", "2025/12/31"},
        {"status", "30100"},
        {"confirmation_code", "TN555"},
        {"filing_message", "Accepted, thank you"},
    };
    EXPECT_EQ(reports[0].items, accepted);
    EXPECT_EQ(reports[0].authorization, QStringLiteral("Basic ") + QString::fromLatin1(velmora->basicCredentials()));
    // A refused T183 filing: its own form code and the refusal's status.
    EXPECT_EQ(reports[1].item("form"), QStringLiteral("T183PAD"));
    EXPECT_EQ(reports[1].item("msg1"), expectedProof("FLNGRCD", "T183PAD", QStringLiteral("1*****789")));
    EXPECT_EQ(reports[1].item("status"), QStringLiteral("30110"));
    EXPECT_EQ(reports[1].item("confirmation_code"), QStringLiteral("code=E12"));
    EXPECT_TRUE(shelltest::seenTexts().isEmpty());
}

TEST_F(FilingReport, TheResultSaysWhetherTheServiceTookTheReport)
{
    struct Case {
        const char* what;
        FakeVelmoraServer::Answer answer;
        int result;
    };
    const Case cases[] = {
        {"an answer of 200 characters", FakeVelmoraServer::json(jsonOfLength(200)), 0},
        {"an answer of 201 characters", FakeVelmoraServer::json(jsonOfLength(201)), -99},
        {"an empty answer", FakeVelmoraServer::json(""), 0},
        // A refusal is no report, however short its answer.
        {"a refusal", FakeVelmoraServer::json(R"({"message":"Forbidden"})", 403), -99},
        {"no answer", FakeVelmoraServer::silence(), -100},
    };
    ASSERT_EQ(jsonOfLength(200).size(), 200);
    ASSERT_EQ(jsonOfLength(201).size(), 201);
    QWebClient::setDefaultTimeout(500);
    for (const Case& c : cases) {
        velmora->setAnswer(FakeVelmoraServer::Route::Filing, c.answer);
        EXPECT_EQ(tab->SendFilingReport(1, true, "TN1", "ok"), c.result) << c.what;
    }
    EXPECT_EQ(velmora->callsTo(FakeVelmoraServer::Route::Filing).size(), 5);
    // The wrong password is refused by the service.
    shell.config.m_VelmoraPswd = "wrong";
    velmora->setAnswer(FakeVelmoraServer::Route::Filing, FakeVelmoraServer::json("{}"));
    EXPECT_EQ(tab->SendFilingReport(1, true, "TN1", "ok"), -99);
    EXPECT_TRUE(shelltest::seenTexts().isEmpty());
}

TEST_F(FilingReport, NothingIsSentWithoutTheSettingAnAccountOrAnHttpsAddress)
{
    shell.config.m_bFilingReport = false;
    EXPECT_EQ(tab->SendFilingReport(1, true, "TN1", "ok"), 0);
    EXPECT_TRUE(shelltest::seenTexts().isEmpty());

    shell.config.m_bFilingReport = true;
    shell.config.m_VelmoraPswd = "";
    EXPECT_EQ(tab->SendFilingReport(1, true, "TN1", "ok"), -1);
    EXPECT_EQ(shelltest::seenTexts(),
              QStringList{"Filing report is enabled in Start | Preference: please enter there the email and password "
                          "of your E-Signature service account, to which every filing is reported."});

    shell.config.m_VelmoraPswd = kPassword;
    shell.config.m_VelmoraServer = CString(QStringLiteral("http://") + velmora->host());
    EXPECT_EQ(tab->SendFilingReport(1, true, "TN1", "ok"), -100);
    // Without the installation's request key no proof can be made.
    shell.config.m_VelmoraServer = CString(velmora->baseAddress());
    shell.config.m_FilingKey = "";
    EXPECT_EQ(tab->SendFilingReport(1, true, "TN1", "ok"), -100);
    EXPECT_EQ(velmora->requestCount(), 0);
}
