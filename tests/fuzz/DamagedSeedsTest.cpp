// Each parser of outside input refuses a damaged copy of one of its fuzz seeds
// (cut short, a count far beyond what the input holds, a value of the wrong
// type) with its own error, and the seeds themselves read.
#include "EfileClient.h"
#include "FilingResult.h"
#include "FormFilingClient.h"
#include "FormkitPrompts.h"
#include "FormkitTypes.h"
#include "MyDataStream.h"
#include "ReturnFileData.h"
#include "Sch3ShareImport.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxData_Sch3.h"
#include "TddHttpServer.h"
#include "TddWebService.h"
#include "TestMessages.h"
#include "VelmoraClient.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray seed(const char* target, const char* name)
{
    QFile file(QStringLiteral(FUZZ_CORPUS_DIR "/%1/%2").arg(QLatin1String(target), QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool sawMessage(const char* text)
{
    for (const TestMessages::Entry& e : TestMessages::seen())
        if (e.text == CString(text))
            return true;
    return false;
}

int readReturn(const QByteArray& bytes)
{
    ReturnFileData data(0);
    MyDataStream in(bytes);
    return data.Serialize(formkit::kEditionCode, in);
}

// The offset of the first field entry's name in a return file: its int32
// length, then the name, then the kind byte.
int firstFieldName(const QByteArray& bytes)
{
    for (int at = bytes.indexOf("fld_"); at >= 4; at = bytes.indexOf("fld_", at + 1)) {
        const int length = int(uchar(bytes[at - 4])) | int(uchar(bytes[at - 3])) << 8 | int(uchar(bytes[at - 2])) << 16
            | int(uchar(bytes[at - 1])) << 24;
        if (length > 4 && length < 64 && at + length < bytes.size())
            return at;
    }
    return -1;
}

const char kDamaged[] = "The file being opened may be damaged, please verify "
                        "the data after opening.";

} // namespace

TEST(DamagedSeeds, EveryReturnSeedReadsAndItsDamagedCopiesAreRefused)
{
    setTextAnswerer([](const CString&, const CString&, CString& out, bool) {
        out = CString("fuzz");
        return true;
    });
    for (const char* name : {"single.r25", "coupled_on.r25", "protected.r25", "autofilled.r25"}) {
        SCOPED_TRACE(name);
        const QByteArray good = seed("returnfile", name);
        ASSERT_GT(good.size(), 100);
        EXPECT_EQ(readReturn(good), ReturnFileData::kDone);

        const int field = firstFieldName(good);
        ASSERT_GT(field, 0);
        struct Case {
            const char* what;
            QByteArray bytes;
        };
        QByteArray huge = good;
        huge.replace(field - 4, 4,
                     QByteArray::fromHex("ffffff7f")); // a name of 2 GiB
        QByteArray wrongKind = good;
        const int length = int(uchar(good[field - 4]));
        wrongKind[field + length] = char(9); // no kind has the tag 9
        for (const Case& c :
             {Case{"truncated", good.left(good.size() / 2)}, Case{"huge count", huge}, Case{"wrong type", wrongKind}}) {
            SCOPED_TRACE(c.what);
            TestMessages::clear();
            EXPECT_EQ(readReturn(c.bytes), ReturnFileData::kDamagedOrNewer);
            EXPECT_TRUE(sawMessage(kDamaged));
        }
    }
    setTextAnswerer(nullptr);
}

TEST(DamagedSeeds, EfileAnswersThatAreNoXmlAreRefusedAsResponseErrors)
{
    const QByteArray good = seed("efile_answer", "confirmed.xml");
    FilingResult read(1);
    ASSERT_EQ(ParseEfileResponse(nullptr, CString(good.toStdString()), 1, read), 0);
    EXPECT_TRUE(read.confirmed);
    // 300 nested elements: deeper than an answer may be.
    const QByteArray deep = good.left(good.indexOf("<soapenv:Body>")) + QByteArray("<a>").repeated(300) + "x"
        + QByteArray("</a>").repeated(300) + "</soapenv:Envelope>";
    for (const QByteArray& bad : {good.left(good.size() / 2), deep, QByteArray(R"({"ResultCode":0})")}) {
        FilingResult result(1);
        EXPECT_EQ(ParseEfileResponse(nullptr, CString(bad.toStdString()), 1, result), 113);
        EXPECT_FALSE(result.confirmed);
        EXPECT_EQ(result.resultCode, CString("-1"));
        EXPECT_EQ(result.errorCodes, CString("response error"));
    }
}

TEST(DamagedSeeds, FormFilingAnswersCutShortOrWithBadCountsAreRefusedOrCountNothing)
{
    const QByteArray good = seed("formfiling_answer", "tris_accepted.xml");
    FormFilingResult read;
    ASSERT_EQ(ReadT1013OrPadAnswer(nullptr, true, good, read), 0);
    EXPECT_EQ(read.receivedForms, 1);
    EXPECT_EQ(read.confirmationNumber, CString("CONF-1"));

    FormFilingResult cut;
    EXPECT_EQ(ReadT1013OrPadAnswer(nullptr, true, good.left(good.size() / 2), cut), -100);
    EXPECT_EQ(cut.responseText, CString("response parse failed."));
    // A count beyond an int and a count that is no number are no count.
    for (const char* count : {"99999999999999999999", "one"}) {
        SCOPED_TRACE(count);
        QByteArray bad = good;
        bad.replace("ReceivedFormsCount>1<", QByteArray("ReceivedFormsCount>") + count + "<");
        ASSERT_NE(bad, good);
        FormFilingResult result;
        EXPECT_EQ(ReadT1013OrPadAnswer(nullptr, true, bad, result), 0);
        EXPECT_EQ(result.receivedForms, 0);
    }
}

TEST(DamagedSeeds, DeliveredTaxDataCutShortIsNoDeliveryAndCountsStayWithinTheirLimits)
{
    const QByteArray good = seed("tdd_item", "slips.xml");
    {
        TDDTaxDataOnePerson record(formkit::kTaxYear);
        ASSERT_EQ(record.ParseTaxDataXml(good.toStdString()), 0);
        EXPECT_EQ(record.slips.size(), 5u);
    }
    TDDTaxDataOnePerson cut(formkit::kTaxYear);
    EXPECT_EQ(cut.ParseTaxDataXml(good.left(good.size() / 2).toStdString()), -2);
    EXPECT_TRUE(cut.taxpayerIdentifier.empty());
    // 3000 slips: the record keeps its 2 048.
    QByteArray many = good;
    many.replace("<Slips>", "<Slips>" + QByteArray("<T4Slip/>").repeated(3000));
    TDDTaxDataOnePerson huge(formkit::kTaxYear);
    ASSERT_EQ(huge.ParseTaxDataXml(many.toStdString()), 0);
    EXPECT_EQ(huge.slips.size(), size_t(TDDTaxDataOnePerson::kMaxSlips));
    // An item of another kind (no taxpayer identifier) is no delivery.
    TDDTaxDataOnePerson other(formkit::kTaxYear);
    EXPECT_EQ(other.ParseTaxDataXml(seed("tdd_item", "no_identifier.xml").toStdString()), -1);

    // The service's answer around it: cut short it is no XML.
    const QByteArray answer = seed("tdd_answer", "delivered.xml");
    ServiceResponse response;
    ASSERT_EQ(ParseServiceResponse(answer.toStdString(), "GetTDDEFileResponse", "TokenIdentifier", response), 0);
    EXPECT_EQ(response.returnCode, CString("20"));
    ServiceResponse cutResponse;
    EXPECT_EQ(ParseServiceResponse(answer.left(answer.size() / 2).toStdString(), "GetTDDEFileResponse",
                                   "TokenIdentifier", cutResponse),
              1);
    EXPECT_EQ(cutResponse.errorText, CString("response parse error"));
    TddWebService::setPauseScale(0);
    TddWebService client;
    EXPECT_EQ(client.parseTaxData(nullptr, answer.left(answer.size() / 2).toStdString()), -2);
    // The stage answer where a get answer is expected: a fault, no code.
    ServiceResponse wrong;
    EXPECT_EQ(ParseServiceResponse(seed("tdd_answer", "stage_ok.xml").toStdString(), "GetTDDEFileResponse",
                                   "TokenIdentifier", wrong),
              10);
    EXPECT_TRUE(wrong.returnCode.IsEmpty());
}

TEST(DamagedSeeds, ListenerTakesNoTokenFromACutLongForeignOrBinaryRequest)
{
    const QByteArray good = seed("tdd_callback", "taxdata.txt");
    const TddCallbackRequest read = ReadTddCallbackRequest(good);
    ASSERT_EQ(read.kind, TddCallbackRequest::Callback);
    EXPECT_TRUE(read.validToken);
    EXPECT_EQ(read.token, QByteArray("abc%2Fdef123"));

    QByteArray longToken = good;
    longToken.replace("abc%2Fdef123", QByteArray("a").repeated(TddWebService::kMaxTokenLength + 1));
    QByteArray post = good;
    post.replace("GET ", "POST ");
    // Tokens holding a NUL, with bytes beyond ASCII or inside an escape (the fuzzer's finds).
    const QByteArray nul = seed("tdd_callback", "nul_in_token.txt");
    const QByteArray nulEscape = seed("tdd_callback", "nul_in_escape.txt");
    ASSERT_TRUE(nul.contains('\0'));
    ASSERT_TRUE(nulEscape.contains('\0'));
    for (const QByteArray& bad : {good.left(good.indexOf(" HTTP/")), longToken, post, nul, nulEscape}) {
        EXPECT_FALSE(ReadTddCallbackRequest(bad).validToken);
    }
}

TEST(DamagedSeeds, ESignatureAnswersCutShortOrWithAWrongIdAreInvalidResults)
{
    const QString good = QString::fromUtf8(seed("velmora_answer", "upload.json"));
    QString message, requestId;
    ASSERT_TRUE(ReadVelmoraUploadAnswer(good, true, message, requestId));
    EXPECT_EQ(requestId, QStringLiteral("57"));
    QString huge = good;
    huge.replace(QStringLiteral("57"), QStringLiteral("1e300"));
    QString wrongType = good;
    wrongType.replace(QStringLiteral("57"), QStringLiteral("{\"id\":57}"));
    for (const QString& bad : {good.left(good.size() / 2), huge, wrongType}) {
        SCOPED_TRACE(qPrintable(bad));
        EXPECT_FALSE(ReadVelmoraUploadAnswer(bad, true, message, requestId));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Invalid result returned.\n")));
        EXPECT_TRUE(requestId.isEmpty());
    }
    VelmoraTemplateInfo info;
    const QString templ = QString::fromUtf8(seed("velmora_answer", "template.json"));
    ASSERT_EQ(ReadVelmoraTemplateAnswer(templ, info), kVelmoraOk);
    EXPECT_EQ(info.version, 9);
    EXPECT_EQ(ReadVelmoraTemplateAnswer(templ.left(templ.size() / 2), info), kVelmoraInvalidAnswer);
    QString notAFlag = templ;
    notAFlag.replace(QStringLiteral("\"success\":true"), QStringLiteral("\"success\":\"yes\""));
    EXPECT_EQ(ReadVelmoraTemplateAnswer(notAFlag, info), kVelmoraInvalidAnswer);
}

TEST(DamagedSeeds, ShareTradeFilesTakeTheirRowsUpToTheLimitAndWrongCellsAsZero)
{
    const std::string good = seed("sch3_csv", "trades.csv").toStdString();
    const Sch3ShareImport::Columns columns{1, 2, 3, 4, 5};  // shares, name, proceeds, cost base, outlays
    TaxData_Sch3 form;
    ASSERT_EQ(Sch3ShareImport::apply(form, good, columns, false), Sch3ShareImport::Imported);
    EXPECT_EQ(form.extraRowCount(), 2);

    // Cut inside the quoted name of the second row: the row keeps what was read.
    TaxData_Sch3 cut;
    int rows = 0;
    ASSERT_EQ(Sch3ShareImport::apply(cut, good.substr(0, good.find("LTD")), columns, false, &rows),
              Sch3ShareImport::Imported);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cut.extraRow(1).fld_name.value, CString("BETA, "));
    EXPECT_EQ(cut.extraRow(1).fld_disposition.value, 0.0);
    // 20 000 rows: a file gives 1 000; appended ten times over the limit of 10
    // 000 entries, refused.
    std::string many;
    for (int i = 0; i < 20000; ++i)
        many += good.substr(0, good.find('\n') + 1);
    TaxData_Sch3 big;
    ASSERT_EQ(Sch3ShareImport::apply(big, many, columns, false, &rows), Sch3ShareImport::Imported);
    EXPECT_EQ(rows, Sch3ShareImport::kMostRowsPerFile);
    for (int i = 1; i < 10; ++i)
        ASSERT_EQ(Sch3ShareImport::apply(big, many, columns, true), Sch3ShareImport::Imported);
    EXPECT_EQ(Sch3ShareImport::apply(big, many, columns, true), Sch3ShareImport::TooManyEntries);
    EXPECT_EQ(big.extraRowCount(), Sch3ShareImport::kMostExtraEntries);
    // Text where an amount stands reads as 0.
    TaxData_Sch3 wrong;
    ASSERT_EQ(Sch3ShareImport::apply(wrong, "ten,ACME,lots,1200,9\n", columns, false), Sch3ShareImport::Imported);
    EXPECT_EQ(wrong.extraRow(0).fld_num.value, 0.0);
    EXPECT_EQ(wrong.extraRow(0).fld_disposition.value, 0.0);
    EXPECT_EQ(wrong.extraRow(0).fld_costbase.value, 1200.0);
}
