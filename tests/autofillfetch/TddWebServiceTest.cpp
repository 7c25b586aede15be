// The auto-fill web-service client against the stand-in service: stage and get requests with
// their security token, the answers the service may give, and what is stored.
#include "FetchTestSupport.h"

using namespace fetchtest;

namespace {

class TddClient : public FetchFixture {
protected:
    RecordingSink m_sink{{kSin1, kSin2, kSin3}};
    void SetUp() override
    {
        FetchFixture::SetUp();
        m_client.setProgressSink(&m_sink);
    }
};

TEST_F(TddClient, StageSendsTheSinsInOrderAndKeepsTheToken)
{
    m_service.enqueueStage(FakeTaxDataService::stageOk("stage-token-1"));
    EXPECT_EQ(m_client.stageRequest(), 0);
    EXPECT_EQ(m_client.stageToken, "stage-token-1");
    EXPECT_EQ(m_sink.codes(), (std::vector<int>{5, 10, 15}));
    ASSERT_EQ(m_service.requestCount(), 1);
    const QByteArray body = m_service.requests().at(0).body;
    EXPECT_EQ(FakeTaxDataService::elements(body, "Sin"), (QList<QByteArray>{kSin1, kSin2, kSin3}));
    EXPECT_TRUE(body.contains("<TaxYear>2025</TaxYear>\r\n<Sin>" + QByteArray(kSin1) + "</Sin>"));
    EXPECT_TRUE(body.endsWith("</StageTDDEFile></S:Body></S:Envelope>"));
    EXPECT_EQ(FakeTaxDataService::element(body, "Username"), "097J");
    EXPECT_EQ(m_service.badDigests(), 0);
    expectCleanLogs({"stage-token-1"});
}

TEST_F(TddClient, EveryRequestHasAFreshNonceAndTheProviderKeySigns)
{
    m_service.enqueueStage(FakeTaxDataService::stageOk("tok-a"));
    m_service.enqueueStage(FakeTaxDataService::stageOk("tok-b"));
    ASSERT_EQ(m_client.stageRequest(), 0);
    ASSERT_EQ(m_client.stageRequest(), 0);
    const auto r = m_service.requests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_NE(FakeTaxDataService::element(r[0].body, "Nonce"), FakeTaxDataService::element(r[1].body, "Nonce"));
    EXPECT_EQ(FakeTaxDataService::element(r[0].body, "Nonce").size(), 24);
    EXPECT_EQ(m_service.badDigests(), 0);

    // With provider code "095" the other key signs, which this service does not know.
    TddServiceSettings s = m_settings;
    s.providerCode = "095";
    m_client.setSettings(s);
    EXPECT_EQ(m_client.stageRequest(), kTddFailStage);
    EXPECT_EQ(m_service.badDigests(), 1);
}

// A table of stage answers that must end the fetch with a failure and store nothing.
TEST_F(TddClient, StageFailuresEndWithTheirCode)
{
    struct Case {
        const char* name;
        FakeHttpsServer::Answer answer;
        int detail;
    };
    FakeHttpsServer::Answer code3 = FakeTaxDataService::stageOk("x");
    code3.body.replace("<ReturnCode>0<", "<ReturnCode>3<");
    const std::vector<Case> cases = {
        {"fault", FakeTaxDataService::fault("Server busy"), kTddFailStage},
        {"not xml", FakeTaxDataService::plain("<html><body>maintenance"), kTddFailStage},
        {"code 3", code3, kTddFailStage},
    };
    for (const Case& c : cases) {
        RecordingSink sink({kSin1});
        m_client.setProgressSink(&sink);
        m_client.stageToken = "previous";
        m_service.enqueueStage(c.answer);
        EXPECT_EQ(m_client.stageRequest(), c.detail) << c.name;
        EXPECT_EQ(sink.last(), std::make_pair(1000, c.detail)) << c.name;
        EXPECT_EQ(m_client.stageToken, "previous") << c.name;
    }
    EXPECT_TRUE(storedRows().empty());
}

TEST_F(TddClient, UntrustedCertificateAndSilenceGiveNoAnswer)
{
    QWebClient::setExtraCaCertificates({});
    m_service.enqueueStage(FakeTaxDataService::stageOk("t"));
    EXPECT_EQ(m_client.stageRequest(), kTddFailNoAnswer);
    EXPECT_EQ(m_sink.last(), std::make_pair(1000, kTddFailNoAnswer));

    QWebClient::setExtraCaCertificates({TestCertificates::shared().ca});
    TddServiceSettings s = m_settings;
    s.timeoutMs = 300;
    m_client.setSettings(s);
    m_service.enqueueGet(FakeTaxDataService::silence());
    m_client.callbackToken = "callback-1";
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(m_client.fetchData(), -kTddFailNoAnswer);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(m_sink.last(), std::make_pair(1000, kTddFailNoAnswer));
    EXPECT_TRUE(storedRows().empty());
}

TEST_F(TddClient, NotReadyThenDeliveredStoresTheMatchingItemOnly)
{
    m_client.callbackToken = "callback-token-1";
    m_service.enqueueGet(FakeTaxDataService::getCode("0", "next-token-22"));
    m_service.enqueueGet(FakeTaxDataService::delivered(deliveredItem(sinHash(kSin2))
                                                       + deliveredItem(sinHash("999999998"))));
    EXPECT_EQ(m_client.fetchData(), 20);
    // One stored, one skipped: the count is what was stored.
    EXPECT_EQ(m_sink.count(), 1);
    EXPECT_EQ(m_sink.last(), std::make_pair(99, 1001));
    const std::vector<int> expected = {50, 55, 56, 60, 65, 80, 81, 85, 90, 85, 99};
    EXPECT_EQ(m_sink.codes(), expected);
    const auto rows = storedRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, QLatin1String(kSin2));
    // The stored item is the element itself, whole, and reads back.
    TDDTaxDataOnePerson back(2025);
    EXPECT_EQ(back.ParseTaxDataXml(rows[0].second.toStdString()), 0);
    EXPECT_EQ(QByteArray::fromStdString(back.taxpayerIdentifier), sinHash(kSin2));
    EXPECT_EQ(back.instalmentAmount, "1250.00");
    // The second get carried the token of the "not ready" answer.
    const auto r = m_service.requests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(FakeTaxDataService::element(r[0].body, "TokenIdentifier"), "callback-token-1");
    EXPECT_EQ(FakeTaxDataService::element(r[1].body, "TokenIdentifier"), "next-token-22");
    expectCleanLogs({"callback-token-1", "next-token-22"});
}

// Get answers that end the fetch: each reports its failure and nothing is stored.
TEST_F(TddClient, GetFailuresEndTheFetchAndStoreNothing)
{
    struct Case {
        const char* name;
        QList<FakeHttpsServer::Answer> answers;
        int detail;
    };
    const auto notReady = FakeTaxDataService::getCode("0", "tok-not-ready");
    const std::vector<Case> cases = {
        {"three not ready", {notReady, notReady, notReady}, kTddFailNotReady},
        {"code 3", {FakeTaxDataService::getCode("3", "t")}, 3},
        {"code 10", {FakeTaxDataService::getCode("10", "t")}, kTddFailStopped},
        {"fault", {FakeTaxDataService::fault("Internal error")}, kTddFailFault},
        {"not xml", {FakeTaxDataService::plain("Service Unavailable")}, kTddFailNotXml},
        {"delivery without data", {FakeTaxDataService::getCode("20", "t")}, kTddFailParse},
        {"delivery not xml", {FakeTaxDataService::plain("<a><b>")}, kTddFailNotXml},
    };
    for (const Case& c : cases) {
        RecordingSink sink({kSin1});
        m_client.setProgressSink(&sink);
        m_client.callbackToken = "callback-token";
        for (const auto& a : c.answers)
            m_service.enqueueGet(a);
        m_client.fetchData();
        EXPECT_EQ(sink.last(), std::make_pair(1000, c.detail)) << c.name;
        EXPECT_LE(sink.count(), 0) << c.name;
        EXPECT_FALSE(TddFailureText(c.detail).isEmpty());
    }
    EXPECT_TRUE(storedRows().empty());
}

TEST(TddResponse, ParsingAnswers)
{
    ServiceResponse r;
    EXPECT_EQ(ParseServiceResponse("not xml", "StageTDDEFileResponse", "TokenIdentifier", r), 1);
    EXPECT_EQ(r.errorText, "response parse error");
    ServiceResponse f;
    EXPECT_EQ(ParseServiceResponse(FakeTaxDataService::fault("busy").body.toStdString(), "StageTDDEFileResponse",
                                   "TokenIdentifier", f),
              10);
    EXPECT_EQ(f.errorText, "busy");
    EXPECT_TRUE(f.returnCode.IsEmpty());
    // A return code "0" without a token succeeds with an empty token.
    ServiceResponse ok;
    const QByteArray noToken = FakeTaxDataService::envelope("<StageTDDEFileResponse><ReturnCode>0</ReturnCode></StageTDDEFileResponse>");
    EXPECT_EQ(ParseServiceResponse(noToken.toStdString(), "StageTDDEFileResponse", "TokenIdentifier", ok), 0);
    EXPECT_EQ(ok.returnCode, "0");
    EXPECT_TRUE(ok.tokenIdentifier.empty());
}

TEST(TddResponse, CallbackTokenNeedsSixCharactersAfterDecoding)
{
    TddWebService c;
    EXPECT_EQ(c.setCallbackToken("abcde"), 1);
    EXPECT_EQ(c.callbackToken, "abcde");
    EXPECT_EQ(c.setCallbackToken("abcdef"), 0);
    EXPECT_EQ(c.setCallbackToken("%41%42%43"), 1);
    EXPECT_EQ(c.setCallbackToken("%41%42CDEFG"), 0);
    EXPECT_EQ(c.callbackToken, "ABCDEFG");
    EXPECT_EQ(c.setCallbackToken(std::string(3000, 'x').c_str()), 1);
}

TEST(TddResponse, CallbackTokenWithAControlCharacterOrAByteBeyondAsciiIsRefused)
{
    TddWebService c;
    // An encoded NUL would cut the token short in the request that carries it; an
    // encoded line break or DEL and raw bytes beyond ASCII break that request.
    for (const char* token : {"abc%00defgh", "abcdef%0D%0AX", "abc%7Fdefgh", "tok\xff\xff\xffvalue", "%C3%A9abcdef"}) {
        SCOPED_TRACE(token);
        EXPECT_EQ(c.setCallbackToken(token), 1);
        EXPECT_FALSE(TddWebService::isUsableToken(QByteArray::fromPercentEncoding(token)));
    }
    EXPECT_EQ(c.setCallbackToken("abc%20def~!"), 0);
    EXPECT_EQ(c.callbackToken, "abc def~!");
}

TEST(TddResponse, MaskingLeavesNoSecret)
{
    const std::string text = "<a><wsse:Password Type=\"x\">DIGEST</wsse:Password><wsse:Nonce>NONCE</wsse:Nonce>"
                             "<Sin>046454286</Sin><ns2:TokenIdentifier>TOKEN</ns2:TokenIdentifier><TaxYear>2025</TaxYear></a>";
    const std::string masked = MaskTddSecrets(text);
    for (const char* s : {"DIGEST", "NONCE", "046454286", "TOKEN"})
        EXPECT_EQ(masked.find(s), std::string::npos) << s;
    EXPECT_NE(masked.find("<TaxYear>2025</TaxYear>"), std::string::npos);
}

} // namespace
