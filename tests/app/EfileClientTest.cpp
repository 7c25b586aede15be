// The EFILE return client against the fake tax authority: the request it sends, how it
// reads each kind of answer, and what it keeps in the filing result file.
#include "EfileTestSupport.h"
#include <QTcpServer>

using namespace efiletest;
using Link = FakeTaxAuthority::Link;

namespace {
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
} // namespace

using EfileClient = EfileFixture;

TEST_F(EfileClient, TheRequestCarriesTheReturnInItsEnvelope)
{
    auto data = filedReturn("O'Brien & <Sons>");
    const CString document = documentOf(*data);
    fake->enqueue(FakeTaxAuthority::confirmed("0", "TN42", "", "Accepted"));
    TemplateKeyMap k = keys();
    FilingResult result(1);
    ASSERT_EQ(PostEfileReturn(k, document, result, settings), 0);
    EXPECT_EQ(QString(k["origip"]), QStringLiteral("0.0.0.0"));

    const QList<FakeTaxAuthority::Request> requests = fake->requests();
    ASSERT_EQ(requests.size(), 1);
    const FakeTaxAuthority::Request& request = requests.first();
    EXPECT_EQ(request.path, QByteArray(FakeTaxAuthority::kEfilePath));
    EXPECT_EQ(request.headers.value("content-type"), QByteArray("text/xml; charset=UTF-8"));
    EXPECT_TRUE(request.body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    TiXmlDocument doc;
    ASSERT_TRUE(parseXmlDocument(doc, request.body.toStdString())) << request.body.toStdString();
    const MyTiXmlHandle envelope(doc.RootElement());
    const TiXmlElement* efile =
        envelope.FirstChildElement("soapenv:Body").FirstChildElement("t1rq:EfileReturnRequest").ToElement();
    ASSERT_NE(efile, nullptr);
    EXPECT_STREQ(doc.RootElement()->Value(), "soapenv:Envelope");
    EXPECT_EQ(textOf(efile, "ef:TransmitterEfilerNumber"), QString::fromUtf8(kFilerNumber));
    // The password twice, escaped once: the parsed text is the password itself.
    EXPECT_EQ(countElements(efile, "ef:PasswordID"), 2);
    EXPECT_EQ(QString::fromUtf8(getElementSubEleStringText(efile, "ef:PasswordID")), QString::fromUtf8(kPassword));
    EXPECT_EQ(textOf(findElement(efile, "ef:EfileData"), "ef:PasswordID"), QString::fromUtf8(kPassword));
    EXPECT_EQ(QString::fromUtf8(getElementSubEleStringText(efile, "tp:TaxYear")), QStringLiteral("2025"));
    EXPECT_EQ(textOf(efile, "ef:TaxPreparerEfilerNumber"), QString::fromUtf8(kFilerNumber));
    EXPECT_EQ(textOf(efile, "ef:TaxPreparerReturnControlNumber"), QStringLiteral("D0001"));
    EXPECT_EQ(textOf(efile, "ef:TaxPreparerPreAssessmentReviewContactCode"), QStringLiteral("2"));
    EXPECT_EQ(textOf(efile, "comm:FirstTimeFilerIndicator"), QStringLiteral("0"));
    EXPECT_EQ(textOf(efile, "comm:OriginatingIP"), QStringLiteral("0.0.0.0"));
    // Optional parts without their keys are not sent at all.
    for (const char* absent : {"ef:T183ElectronicSignatureData", "ef:RC71ElectronicSignatureData",
                               "ef:RepresentativeID", "comm:TestCaseIdentifier", "t1rq:SecondName",
                               "ef:DiscounterRegistrationNumber"})
        EXPECT_EQ(findElement(efile, absent), nullptr) << absent;
    // The return inside, with the name that needed escaping.
    const TiXmlElement* form = findElement(efile, "t1rq:TaxReturnForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(countElements(form, "t1:T1Return"), 1);
    EXPECT_EQ(textOf(findElement(form, "comm:TaxpayerName"), "comm:FamilyName"), QStringLiteral("O'Brien & <Sons>"));

    // Byte for byte the document's return element.
    const QByteArray sent = request.body;
    const int start = sent.indexOf("<t1:T1Return");
    const int end = sent.indexOf("</t1:T1Return>") + int(strlen("</t1:T1Return>"));
    const QByteArray original = QByteArray::fromStdString(document.toStdStringUTF8());
    EXPECT_EQ(sent.mid(start, end - start), original.mid(original.indexOf("<t1:T1Return")));
}

TEST_F(EfileClient, AFirstTimeFilersNamesTravelInTheEnvelope)
{
    auto data = filedReturn();
    fake->enqueue(FakeTaxAuthority::confirmed("0", "TN1", "", "Accepted"));
    TemplateKeyMap k = keys();
    k["firsttime"] = "1";
    k["givenname"] = "Ada";
    k["secondname"] = "X";
    k["familyname"] = "Quill & Co";
    k["esigned_needed"] = " ";
    k["esigned"] = "0";
    k["testcaseID"] = "7";
    FilingResult result(1);
    ASSERT_EQ(PostEfileReturn(k, documentOf(*data), result, settings), 0);
    TiXmlDocument doc;
    ASSERT_TRUE(parseXmlDocument(doc, fake->requests().value(0).body.toStdString()));
    const TiXmlElement* efile = findElement(doc.RootElement(), "t1rq:EfileReturnRequest");
    EXPECT_EQ(QString::fromUtf8(getElementSubEleStringText(efile, "comm:GivenName")), QStringLiteral("Ada"));
    EXPECT_EQ(QString::fromUtf8(getElementSubEleStringText(efile, "t1rq:SecondName")), QStringLiteral("X"));
    EXPECT_EQ(QString::fromUtf8(getElementSubEleStringText(efile, "comm:FamilyName")), QStringLiteral("Quill & Co"));
    EXPECT_EQ(textOf(efile, "comm:TestCaseIdentifier"), QStringLiteral("7"));
    EXPECT_EQ(textOf(efile, "ef:T183ElectronicSignatureIndicator"), QStringLiteral("0"));
    EXPECT_EQ(textOf(efile, "ef:T183ElectronicSignatureDate"), QStringLiteral("<absent>"));
}

TEST_F(EfileClient, AnswersAreReadByScenario)
{
    struct Case {
        const char* what;
        FakeTaxAuthority::Answer answer;
        int code;
        bool confirmed;
        const char* resultCode;
        const char* confirmation;
        const char* cv;
        const char* errorCodes;
        const char* message;
    };
    const Link help{"https://www.canada.ca/help", "Help"};
    const Link script{"javascript:alert(1)", "Bad"};
    const Case cases[] = {
        {"confirmed: the number beside the result code, the first text and the web links",
         FakeTaxAuthority::confirmed("0", "TN12345", "0024", "We’ve received it", {help, script}), 0, true, "0",
         "TN12345", "0024", "", "We’ve received it<br/><a href='https://www.canada.ca/help'>Help</a><br/>"},
        {"rejected", FakeTaxAuthority::rejected("2", {"Missing SIN’s digit", "Second"}), 0, false, "2", "", "", "",
         "Missing SIN's digit<br/>Second<br/>"},
        {"1840 reads only the processing error, even beside a rejection",
         FakeTaxAuthority::processingError("1840", "E17", "Cannot process", {"Clue one", "Clue two"}, true), 0, false,
         "1840", "", "", "E17",
         "Cannot process<br/><br/>Error code: (E17)<br/><br/>Error Message:<br/>Clue one<br/>Clue two"},
        {"18 with both reads only the rejection",
         FakeTaxAuthority::processingError("18", "E17", "Cannot process", {"Clue"}, true), 0, false, "18", "", "", "",
         "rejection text<br/>"},
        {"a system error", FakeTaxAuthority::systemError("5", "Try later"), 0, false, "5", "", "", "",
         "Try later<br/>"},
        {"out of service", FakeTaxAuthority::outOfService("132"), 0, false, "132", "", "", "",
         "132 means EFile system is not operational at this time."},
        {"a fault comes with 500", FakeTaxAuthority::fault("Server busy"), 190, false, "-100", "", "", "",
         "Server busy"},
        {"a fault without its string", FakeTaxAuthority::fault(nullptr), 190, false, "-100", "", "", "",
         "XML fault error, no details."},
        {"the statement service's wrapper on a return", FakeTaxAuthority::frrmsRejection("7", "Wrong service"), 0,
         false, "7", "", "", "", "Wrong service"},
        {"nothing known in the body", FakeTaxAuthority::unknownBody(), 111, false, "-1", "", "", "",
         "Efile error, no response, nor fault error"},
        {"not XML", FakeTaxAuthority::plain(200, "Service Unavailable"), 113, false, "-1", "", "", "response error",
         ""},
        {"an empty answer", FakeTaxAuthority::plain(503, ""), 113, false, "-1", "", "", "response error", ""},
        {"broken XML", FakeTaxAuthority::plain(200, "<soapenv:Envelope><soapenv:Body>"), 113, false, "-1", "", "",
         "response error", ""},
    };
    auto data = filedReturn();
    const CString document = documentOf(*data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake->enqueue(c.answer);
        TemplateKeyMap k = keys();
        FilingResult result(1);
        EXPECT_EQ(PostEfileReturn(k, document, result, settings), c.code);
        EXPECT_EQ(result.confirmed, c.confirmed);
        EXPECT_EQ(result.resultCode, c.resultCode);
        EXPECT_EQ(result.confirmationNumber, c.confirmation);
        EXPECT_EQ(result.cvIndicator, c.cv);
        EXPECT_EQ(result.errorCodes, c.errorCodes);
        EXPECT_EQ(result.message, c.message);
    }
    EXPECT_EQ(fake->requestCount(), int(std::size(cases)));
}

TEST_F(EfileClient, NoAnswerIsPostFalse)
{
    auto data = filedReturn();
    const CString document = documentOf(*data);

    // The fake stays silent past the time allowed.
    fake->enqueue(FakeTaxAuthority::silence());
    settings.timeoutMs = 300;
    TemplateKeyMap k = keys();
    FilingResult timedOut(1);
    EXPECT_EQ(PostEfileReturn(k, document, timedOut, settings), 106);
    EXPECT_EQ(timedOut.resultCode, "-100");
    EXPECT_TRUE(resultFile().endsWith("EFile web service failed.\n"));

    // Nothing listens.
    settings.host = QStringLiteral("127.0.0.1:%1").arg(closedPort());
    FilingResult refused(1);
    EXPECT_EQ(PostEfileReturn(k, document, refused, settings), 106);

    // A server nobody vouched for.
    QWebClient::setExtraCaCertificates({});
    settings.host = fake->host();
    const int before = fake->requestCount();
    FilingResult untrusted(1);
    EXPECT_EQ(PostEfileReturn(k, document, untrusted, settings), 106);
    EXPECT_EQ(fake->requestCount(), before);
}

TEST_F(EfileClient, ADocumentWithoutItsReturnIsNoRequest)
{
    const char* const documents[] = {"", "<t1:T1Return>no end", "</t1:T1Return><t1:T1Return>",
                                     "<t1135:ForeignIncomeVerificationStatement/>"};
    for (const char* doc : documents) {
        SCOPED_TRACE(doc);
        TemplateKeyMap k = keys();
        FilingResult result(1);
        EXPECT_EQ(PostEfileReturn(k, doc, result, settings), 104);
        EXPECT_EQ(resultFile(), QByteArray("Efile request creation failed.\n"));
    }
    EXPECT_EQ(fake->requestCount(), 0);
}

TEST_F(EfileClient, TheResultFileByLoggingSwitches)
{
    auto data = filedReturn();
    const CString document = documentOf(*data);
    const QByteArray time = "2026-03-02 10:30:15";
    struct Case {
        bool debug;
        bool fullLog;
    };
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.debug) + "/" + std::to_string(c.fullLog));
        settings.debug = c.debug;
        settings.fullLog = c.fullLog;
        const FakeTaxAuthority::Answer answer = FakeTaxAuthority::rejected("2", {"Refused"});
        fake->enqueue(answer);
        TemplateKeyMap k = keys();
        FilingResult result(1);
        ASSERT_EQ(PostEfileReturn(k, document, result, settings), 0);
        const QByteArray sent = fake->requests().last().body;
        const QByteArray file = resultFile();
        const QByteArray masked = MaskPasswordElements(sent);
        ASSERT_NE(masked, sent);
        if (!c.debug && !c.fullLog) {
            EXPECT_EQ(file, fake->host().toUtf8() + "\n" + time + "\n" + "Refused<br/>\n");
        } else if (!c.fullLog) {
            // Debug alone: the masked request, and nothing after it.
            EXPECT_EQ(file, masked);
        } else {
            EXPECT_EQ(file, masked + answer.body + ".\n\n" + "Refused<br/>\n");
        }
        // Never the password, raw or escaped.
        EXPECT_FALSE(file.contains("Pw&<9x")) << file.toStdString();
        EXPECT_FALSE(file.contains("Pw&amp;&lt;9x")) << file.toStdString();
        EXPECT_EQ(masked.count("<ef:PasswordID>********</ef:PasswordID>"), 2);
    }
}

TEST_F(EfileClient, EachSubmissionRewritesTheResultFile)
{
    auto data = filedReturn();
    const CString document = documentOf(*data);
    fake->enqueue(FakeTaxAuthority::rejected("2", {"First"}));
    fake->enqueue(FakeTaxAuthority::fault("Second"));
    TemplateKeyMap k = keys();
    FilingResult first(1);
    ASSERT_EQ(PostEfileReturn(k, document, first, settings), 0);
    FilingResult second(1);
    ASSERT_EQ(PostEfileReturn(k, document, second, settings), 190);
    const QByteArray file = resultFile();
    EXPECT_FALSE(file.contains("First"));
    EXPECT_TRUE(file.endsWith("Second\n"));
    EXPECT_EQ(apptest::filePermissions(settings.ResultFilePath()), apptest::ownerOnly());
}

TEST(EfileMasking, EveryPasswordElementIsMasked)
{
    EXPECT_EQ(MaskPasswordElements("<a><ef:PasswordID>x&amp;y</ef:PasswordID><b>k</b><ef:PasswordID>z</ef:PasswordID>"
                                   "<padrq:PasswordIdentifier>p</padrq:PasswordIdentifier></a>"),
              QByteArray("<a><ef:PasswordID>********</ef:PasswordID><b>k</b><ef:PasswordID>********</ef:PasswordID>"
                         "<padrq:PasswordIdentifier>********</padrq:PasswordIdentifier></a>"));
    // A start tag without its end hides everything after it.
    EXPECT_EQ(MaskPasswordElements("<ef:PasswordID>secret and more"), QByteArray("<ef:PasswordID>********"));
}
