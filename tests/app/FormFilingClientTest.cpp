// The T1135, T1013 and pre-authorised debit clients against the fake tax authority.
#include "FormFilingTestSupport.h"

using namespace formfilingtest;

namespace {

struct FormFilingClient : FormFilingFixture {
    QByteArray t1135Document()
    {
        addT1135();
        QString doc;
        EXPECT_EQ(data->BuildT1135Xml(doc), 0);
        return doc.toUtf8();
    }
    QString t1013Document()
    {
        addT1013();
        CString doc;
        EXPECT_EQ(data->BuildT1013Xml(doc), 0);
        return QString(doc);
    }
    QString padDocument()
    {
        addT185();
        CString xml, info;
        EXPECT_EQ(data->GetT185PadXMLContent(xml, info), 0);
        return QString(xml);
    }
    QStringList codesOf(const FormFilingResult& r) const
    {
        QStringList l;
        for (const CString& c : r.codes)
            l << QString(c);
        return l;
    }
};

} // namespace

// --- T1135 ---------------------------------------------------------------------------------------

TEST_F(FormFilingClient, AConfirmedT1135CopiesNumberCodeAndMessage)
{
    const QByteArray doc = t1135Document();
    fake->enqueue(FakeTaxAuthority::t1135Confirmed("0", "T1135CN7", "Statement received"));
    TemplateKeyMap k = keys();
    T1135FilingResult result;
    EXPECT_EQ(PostT1135Form(k, doc, result, settings), 0);
    EXPECT_EQ(result.confirmed, 1);
    EXPECT_EQ(result.confirmationNumber, QStringLiteral("T1135CN7"));
    EXPECT_EQ(result.resultCode, QStringLiteral("0"));
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Statement received"))) << result.message.toStdString();

    // One request to the form-filing service, the statement inside the EFILE envelope, with
    // the software code followed by "K".
    ASSERT_EQ(fake->requestCount(), 1);
    const FakeTaxAuthority::Request request = fake->requests().first();
    EXPECT_EQ(request.path, QByteArray(FakeTaxAuthority::kT1135Path));
    TiXmlDocument sent;
    ASSERT_TRUE(parseXmlDocument(sent, request.body.toStdString()));
    EXPECT_EQ(countElements(sent.RootElement(), "t1135:ForeignIncomeVerificationStatement"), 1);
    EXPECT_EQ(textOf(sent.RootElement(), "t1135:SoftwareID"), QStringLiteral("X7QK"));
    EXPECT_EQ(textOf(sent.RootElement(), "t1135:SoftwareRevisionDate"), QStringLiteral("2026-03-03"));
    EXPECT_EQ(textOf(sent.RootElement(), "comm:OriginatingIP"), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(textOf(sent.RootElement(), "ccms:SocialInsuranceNumber"), QStringLiteral("130692544"));
    EXPECT_EQ(textOf(sent.RootElement(), "t1135:MaximumCostAmount"), QStringLiteral("150000.00"));
    EXPECT_EQ(textOf(sent.RootElement(), "t1135:IncomeAmount"), QStringLiteral("2400.50"));
    // The password went to the authority only.
    EXPECT_EQ(textOf(sent.RootElement(), "ef:PasswordID"), QString::fromUtf8(kPassword));
    EXPECT_FALSE(resultFile().contains(kPassword));
}

TEST_F(FormFilingClient, ARejectedT1135IsReadButNotConfirmed)
{
    const QByteArray doc = t1135Document();
    fake->enqueue(FakeTaxAuthority::frrmsRejection("77", "The statement is incomplete"));
    TemplateKeyMap k = keys();
    T1135FilingResult result;
    result.confirmationNumber = QStringLiteral("kept");
    EXPECT_EQ(PostT1135Form(k, doc, result, settings), 0);
    EXPECT_EQ(result.confirmed, 0);
    EXPECT_EQ(result.confirmationNumber, QStringLiteral("kept"));
    EXPECT_EQ(result.resultCode, QStringLiteral("77"));
    EXPECT_EQ(result.message, QStringLiteral("The statement is incomplete<br/>"));
}

TEST_F(FormFilingClient, AT1135FaultLeavesTheRecordAndGoesOnlyToTheResultFile)
{
    const QByteArray doc = t1135Document();
    fake->enqueue(FakeTaxAuthority::fault("Statement schema violation"));
    TemplateKeyMap k = keys();
    T1135FilingResult result;
    EXPECT_EQ(PostT1135Form(k, doc, result, settings), 190);
    EXPECT_EQ(result.confirmed, 0);
    EXPECT_TRUE(result.confirmationNumber.isEmpty());
    EXPECT_TRUE(result.resultCode.isEmpty());
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_TRUE(resultFile().contains("Statement schema violation"));
}

TEST_F(FormFilingClient, AT1135WithoutItsEndTagPostsNothing)
{
    QByteArray doc = t1135Document();
    doc.replace("</t1135:ForeignIncomeVerificationStatement>", "");
    TemplateKeyMap k = keys();
    T1135FilingResult result;
    EXPECT_EQ(PostT1135Form(k, doc, result, settings), -1);
    EXPECT_EQ(fake->requestCount(), 0);
    EXPECT_EQ(resultFile(), QByteArray("T1135 request creation failed.\n"));
}

TEST_F(FormFilingClient, AT1135ThatGetsNoAnswerSaysSo)
{
    const QByteArray doc = t1135Document();
    settings.host = QStringLiteral("127.0.0.1:1");  // nothing listens there
    TemplateKeyMap k = keys();
    T1135FilingResult result;
    EXPECT_EQ(PostT1135Form(k, doc, result, settings), -10);
    EXPECT_TRUE(resultFile().endsWith("T1135 web service failed.\n"));
}

// --- T1013 ---------------------------------------------------------------------------------------

TEST_F(FormFilingClient, T1013CodesAreReadInDocumentOrder)
{
    const QString doc = t1013Document();
    fake->enqueue(FakeTaxAuthority::trisAnswer("1", "AUTH55", {"B100", "B200"}, {"F300"}));
    FormFilingResult result;
    EXPECT_EQ(PostT1013OrPad(true, formKeys(true), doc, result, settings), 0);
    EXPECT_EQ(codesOf(result), (QStringList{"B100", "B200", "F300"}));
    EXPECT_EQ(result.responseText, "response codes: B100 B200 F300 ");
    EXPECT_EQ(result.receivedForms, 1);
    EXPECT_EQ(result.confirmationNumber, "AUTH55");

    // The T1013 envelope carries the filer number, the password and the tax year around the
    // T1013 document, whose software code ends in "H" and whose release date is the
    // configured revision date.
    ASSERT_EQ(fake->requestCount(), 1);
    const FakeTaxAuthority::Request request = fake->requests().first();
    EXPECT_EQ(request.path, QByteArray(FakeTaxAuthority::kT1013Path));
    TiXmlDocument sent;
    ASSERT_TRUE(parseXmlDocument(sent, request.body.toStdString()));
    const TiXmlElement* root = sent.RootElement();
    EXPECT_EQ(textOf(root, "trisrq:TransmitterEfilerNumber"), QString::fromUtf8(kFilerNumber));
    EXPECT_EQ(textOf(root, "trisrq:PasswordIdentifier"), QString::fromUtf8(kPassword));
    EXPECT_EQ(textOf(root, "trisrq:TaxYear"), QStringLiteral("2025"));
    EXPECT_EQ(textOf(root, "t1013:SoftwareIdentifier"), QStringLiteral("X7QH"));
    EXPECT_EQ(textOf(root, "t1013:Year"), QStringLiteral("2026"));
    EXPECT_EQ(textOf(root, "t1013:Month"), QStringLiteral("03"));
    EXPECT_EQ(textOf(root, "t1013:Day"), QStringLiteral("03"));
    EXPECT_EQ(textOf(root, "t1013:RepresentativeIdentifier"), QStringLiteral("RP1234"));
    EXPECT_EQ(textOf(root, "t1013:AuthorizationLevelCode"), QStringLiteral("2"));
    EXPECT_EQ(textOf(root, "t1013:SocialInsuranceNumber"), QStringLiteral("130692544"));
    EXPECT_EQ(textOf(root, "t1013:GroupIdentifier"), QStringLiteral("<absent>"));
}

TEST_F(FormFilingClient, T1013FaultsAreReadWithOrWithoutTheirDescription)
{
    const QString doc = t1013Document();
    const struct {
        const char* description;
        const char* expected;
    } cases[] = {
        {nullptr, "response codes:  Fault code: soapenv:Server details:Service unavailable"},
        {"Try later", "response codes:  Fault code: soapenv:Server details:Service unavailable description:Try later"},
    };
    for (const auto& c : cases) {
        fake->enqueue(FakeTaxAuthority::trisFault("soapenv:Server", "Service unavailable", c.description));
        FormFilingResult result;
        EXPECT_EQ(PostT1013OrPad(true, formKeys(true), doc, result, settings), 0);
        EXPECT_EQ(result.responseText, c.expected);
        EXPECT_TRUE(result.codes.empty());
        EXPECT_TRUE(result.confirmationNumber.IsEmpty());
    }
}

TEST_F(FormFilingClient, UnreadableAnswersGiveMinus100)
{
    const QString doc = t1013Document();
    const FakeTaxAuthority::Answer answers[] = {
        FakeTaxAuthority::withoutDeclaration(FakeTaxAuthority::trisAnswer("1", "AUTH55", {"B100"}, {})),
        FakeTaxAuthority::plain(200, "<?xml version=\"1.0\"?><soapenv:Envelope><unclosed>"),
        FakeTaxAuthority::plain(503, "Service Unavailable"),
        FakeTaxAuthority::plain(200, ""),
    };
    for (const FakeTaxAuthority::Answer& a : answers) {
        fake->enqueue(a);
        FormFilingResult result;
        EXPECT_EQ(PostT1013OrPad(true, formKeys(true), doc, result, settings), -100) << a.body.toStdString();
        EXPECT_EQ(result.responseText, "response parse failed.");
        EXPECT_TRUE(result.codes.empty());
        EXPECT_TRUE(resultFile().contains("cannot parse returned response.\n"));
    }
}

TEST_F(FormFilingClient, TheT1013PasswordIsMaskedInTheResultFileInDebugMode)
{
    const QString doc = t1013Document();
    settings.debug = true;
    fake->enqueue(FakeTaxAuthority::trisAnswer("1", "AUTH55", {"B100"}, {}));
    FormFilingResult result;
    EXPECT_EQ(PostT1013OrPad(true, formKeys(true), doc, result, settings), 0);
    const QByteArray file = resultFile();
    EXPECT_TRUE(file.contains("<trisrq:PasswordIdentifier>********</trisrq:PasswordIdentifier>"));
    EXPECT_FALSE(file.contains(kPassword));
    EXPECT_FALSE(file.contains("Pw&amp;&lt;9x"));
}

TEST_F(FormFilingClient, AnAnswerEchoingThePasswordIsMaskedInTheResultFile)
{
    const QString doc = t1013Document();
    const QByteArray echo = "<trisrq:PasswordIdentifier>Pw&amp;&lt;9x&apos;yz</trisrq:PasswordIdentifier>";
    fake->enqueue(FakeTaxAuthority::trisFault("soapenv:Client", "Bad request: " + echo, nullptr));
    // A fault text quoting the password as text.
    fake->enqueue(FakeTaxAuthority::trisFault("soapenv:Client", "Password Pw&amp;&lt;9x&apos;yz refused", nullptr));
    FormFilingResult first;
    EXPECT_EQ(PostT1013OrPad(true, formKeys(true), doc, first, settings), 0);
    EXPECT_FALSE(resultFile().contains("Pw&amp;&lt;9x"));
    FormFilingResult result;
    EXPECT_EQ(PostT1013OrPad(true, formKeys(true), doc, result, settings), 0);
    const QByteArray file = resultFile();
    EXPECT_TRUE(file.contains("Password ******** refused")) << file.toStdString();
    EXPECT_FALSE(file.contains(kPassword));
}

// --- Pre-authorised debit --------------------------------------------------------------------------

TEST_F(FormFilingClient, PadConfirmationWithRejectionReadsOnlyTheRejectionsCodes)
{
    const QString doc = padDocument();
    FakeTaxAuthority::PadParts parts;
    parts.confirmationNumber = "PAD901";
    parts.confirmationCodes = {{"C1", "Accepted"}};
    parts.rejection = true;
    parts.rejectionCodes = {{"R1", "Account closed"}, {"R2", "Date too late"}};
    fake->enqueue(FakeTaxAuthority::padAnswer(parts));
    FormFilingResult result;
    EXPECT_EQ(PostT1013OrPad(false, formKeys(false), doc, result, settings), 0);
    EXPECT_EQ(result.confirmationNumber, "PAD901");
    EXPECT_EQ(codesOf(result), (QStringList{"R1", "R2"}));
    EXPECT_EQ(result.responseText, "Account closed\nDate too late\n");
    ASSERT_EQ(fake->requestCount(), 1);
    EXPECT_EQ(fake->requests().first().path, QByteArray(FakeTaxAuthority::kPadPath));
}

TEST_F(FormFilingClient, PadSystemErrorWithoutDescriptionsReadsNoCode)
{
    const QString doc = padDocument();
    FakeTaxAuthority::PadParts parts;
    parts.confirmationNumber = "PAD902";
    parts.confirmationCodes = {{"C1", "Accepted"}};
    parts.systemError = true;
    fake->enqueue(FakeTaxAuthority::padAnswer(parts));
    FormFilingResult result;
    EXPECT_EQ(PostT1013OrPad(false, formKeys(false), doc, result, settings), 0);
    EXPECT_TRUE(result.codes.empty());
    EXPECT_EQ(result.responseText, "");
    EXPECT_EQ(result.confirmationNumber, "PAD902");
}

TEST_F(FormFilingClient, AMultipartPadAnswerIsRead)
{
    const QString doc = padDocument();
    FakeTaxAuthority::PadParts parts;
    parts.confirmationNumber = "PAD903";
    parts.confirmationCodes = {{"C1", "Accepted"}};
    fake->enqueue(FakeTaxAuthority::multipart(FakeTaxAuthority::padAnswer(parts)));
    FormFilingResult result;
    EXPECT_EQ(PostT1013OrPad(false, formKeys(false), doc, result, settings), 0);
    EXPECT_EQ(result.confirmationNumber, "PAD903");
    EXPECT_EQ(codesOf(result), QStringList{"C1"});
}

TEST_F(FormFilingClient, AFailedPadPostIsReported)
{
    const QString doc = padDocument();
    settings.t1013Host = QStringLiteral("127.0.0.1:1");
    FormFilingResult result;
    EXPECT_EQ(PostT1013OrPad(false, formKeys(false), doc, result, settings), -10);
    EXPECT_EQ(result.responseText, "web service failed.");
    const QByteArray file = resultFile();
    EXPECT_TRUE(file.contains("T1013 web service failed.\n"));
    EXPECT_TRUE(file.endsWith("web service failed.\n\n"));
}

TEST_F(FormFilingClient, ThePadRequestIsTheEnvelopeAroundTheDebit)
{
    const QString doc = padDocument();
    CString request;
    ASSERT_EQ(AssembleT1013OrPadRequest(false, formKeys(false), doc, request), 0);
    const QByteArray bytes = QByteArray::fromStdString(request.toStdStringUTF8());
    EXPECT_FALSE(bytes.contains("<?xml"));
    TiXmlDocument sent;
    ASSERT_TRUE(parseXmlDocument(sent, bytes.toStdString()));
    const TiXmlElement* root = sent.RootElement();
    EXPECT_STREQ(root->Value(), "soap-env:Envelope");
    EXPECT_EQ(textOf(root, "padrq:PasswordIdentifier"), QString::fromUtf8(kPassword));
    EXPECT_EQ(textOf(root, "padrq:TaxpayerSocialInsuranceNumber"), QStringLiteral("130692544"));
    EXPECT_EQ(textOf(root, "pad:PaymentDate"), QStringLiteral("2026-04-30"));
    EXPECT_EQ(textOf(root, "pad:PaymentAmount"), QStringLiteral("250.75"));
    EXPECT_EQ(textOf(root, "pad:FinancialInstitutionNumber"), QStringLiteral("001"));
    EXPECT_EQ(textOf(root, "pad:FinancialInstitutionBranchNumber"), QStringLiteral("12345"));
    EXPECT_EQ(textOf(root, "pad:FinancialInstitutionAccountNumber"), QStringLiteral("9876543"));
}
