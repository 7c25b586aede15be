// fuzzseeds FOLDER: writes the seed corpus of the answer, delivery, call-back
// and CSV targets into FOLDER/<target>/ from the test servers' own answers and
// the test fixtures. The return file seeds come from rstool (README.md). Run by
// hand when a fake server's answers change.
#include "FakeTaxAuthority.h"
#include "FakeTaxDataService.h"
#include "TddXmlFixtures.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

QString g_root;

void put(const char* target, const char* name, const QByteArray& bytes)
{
    const QString folder = g_root + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "fuzzseeds: %s/%s not written\n", target, name);
}

QByteArray text(const std::string& s) { return QByteArray::fromStdString(s); }

void efileAnswers()
{
    using A = FakeTaxAuthority;
    put("efile_answer", "confirmed.xml",
        A::confirmed("0", "TX123456", "C", "Your return was accepted.", {{"https://example.test/a", "More"}}).body);
    put("efile_answer", "rejected.xml", A::rejected("2", {"Line 10100 is missing.", "Birth date"}).body);
    put("efile_answer", "processing_error.xml",
        A::processingError("184", "57", "Processing error", {"Clue one", "Clue two"}, true).body);
    put("efile_answer", "system_error.xml", A::systemError("999", "Try later").body);
    put("efile_answer", "out_of_service.xml", A::outOfService("998").body);
    put("efile_answer", "fault.xml", A::fault("Server busy").body);
    put("efile_answer", "frrms_rejection.xml", A::frrmsRejection("3", "Statement refused").body);
    put("efile_answer", "unknown_body.xml", A::unknownBody().body);
    put("efile_answer", "t1135_confirmed.xml", A::t1135Confirmed("0", "T1135-77", "Filed").body);
    put("efile_answer", "multipart.txt", A::multipart(A::confirmed("0", "TX9", "", "ok")).body);
    put("efile_answer", "no_declaration.xml", A::withoutDeclaration(A::rejected("2", {"x"})).body);
}

void formFilingAnswers()
{
    using A = FakeTaxAuthority;
    put("formfiling_answer", "tris_accepted.xml", A::trisAnswer("1", "CONF-1", {"R001"}, {"F001", "F002"}).body);
    put("formfiling_answer", "tris_rejected.xml", A::trisAnswer("0", "", {"R100"}, {}, {"E12", "E13"}).body);
    put("formfiling_answer", "tris_fault.xml", A::trisFault("soapenv:Server", "Down", "Maintenance").body);
    A::PadParts confirmed;
    confirmed.confirmationNumber = "PAD-42";
    confirmed.confirmationCodes = {{"0", "Accepted"}};
    put("formfiling_answer", "pad_confirmed.xml", A::padAnswer(confirmed).body);
    A::PadParts refused;
    refused.rejection = true;
    refused.rejectionCodes = {{"11", "Bank account refused"}, {"12", "Date"}};
    refused.systemError = true;
    refused.systemErrorCodes = {{"99", "Error"}};
    put("formfiling_answer", "pad_refused.xml", A::padAnswer(refused).body);
    put("formfiling_answer", "tris_multipart.txt", A::multipart(A::trisAnswer("1", "C", {"R"}, {"F"})).body);
}

std::string slips()
{
    using tddxml::box;
    std::string s = "<Slips>";
    s += "<T4Slip><EmployerName>North Mill</EmployerName>" + box("E", "14", "41000") + box("T", "22", "6000")
        + "</T4Slip>";
    s += "<T5Slip>" + box("I", "13", "250") + box("C", "27", "USD") + "</T5Slip>";
    s += "<T1204Slip><PayerName>Public Works</PayerName>" + box("S", "82", "1000") + "</T1204Slip>";
    s += "<T5008Slip>" + box("Q", "16", "10") + box("I", "17", "ACME CORP") + box("B", "20", "1200")
        + box("S", "21", "1500") + box("R", "11", "3") + "</T5008Slip>";
    s += "<RRSPContributionReceiptSlip><PriorYearRRSPContributionAmount>100</"
         "PriorYearRRSPContributionAmount>"
         "</RRSPContributionReceiptSlip>";
    return s + "</Slips>";
}

std::string summary()
{
    return "<Summary><PostalCodeOnFile>K1A0B1</"
           "PostalCodeOnFile><InstalmentAmount>120.50</InstalmentAmount>"
           "<UnfiledReturn><TaxYear>2021</TaxYear></UnfiledReturn>"
           "<RegisteredRetirementSavingsPlan><DeductionLimitAmount>15000</"
           "DeductionLimitAmount></RegisteredRetirementSavingsPlan>"
           "<HomeBuyerPlan><HomeBuyerPlanRequiredRepaymentAmount><"
           "RequiredRepayment year=\"2025\">1000"
           "</RequiredRepayment></HomeBuyerPlanRequiredRepaymentAmount></"
           "HomeBuyerPlan>"
           "<FHSAPlan><FHSAContributionAmount>3000</FHSAContributionAmount></"
           "FHSAPlan></Summary>"
           "<Client><RefundSetOffs><RefundSetoff><RefundSetoffProgramCode>EI</"
           "RefundSetoffProgramCode></RefundSetoff>"
           "</RefundSetOffs></Client>"
           "<CarryOver><FederalTuitionEducationTextBookAmounts><A><TaxYear>2024</"
           "TaxYear>"
           "<CarryForwardAvailableAmount>3200</CarryForwardAvailableAmount></A></"
           "FederalTuitionEducationTextBookAmounts>"
           "<NonCapitalLosses><L><TaxYear>2018</TaxYear></L></NonCapitalLosses></"
           "CarryOver>";
}

void taxData()
{
    put("tdd_item", "summary.xml", text(tddxml::item(summary())));
    put("tdd_item", "slips.xml", text(tddxml::item(slips())));
    put("tdd_item", "prefixed.xml", text(tddxml::prefixed(tddxml::item(summary() + slips()), "tdd")));
    put("tdd_item", "no_identifier.xml",
        "<EFileIndividualIncomeTaxDataItem><Summary/></"
        "EFileIndividualIncomeTaxDataItem>");

    using S = FakeTaxDataService;
    put("tdd_answer", "stage_ok.xml", S::stageOk("tok-1234567").body);
    put("tdd_answer", "not_ready.xml", S::getCode("0", "tok-1234567").body);
    put("tdd_answer", "stopped.xml", S::getCode("10", "tok-1234567").body);
    put("tdd_answer", "delivered.xml",
        S::delivered(text(tddxml::item(summary()) + tddxml::prefixed(tddxml::item(slips(), "ab12"), "ns2"))).body);
    put("tdd_answer", "fault.xml", S::fault("Access denied").body);
    put("tdd_answer", "html.txt", S::plain("<html><body>Maintenance</body></html>").body);
}

void callbacks()
{
    put("tdd_callback", "taxdata.txt", "GET /taxdata?t=abc%2Fdef123 HTTP/1.1\r\nHost: 127.0.0.1:16249\r\n\r\n");
    put("tdd_callback", "pwnoa.txt",
        "GET /pwnoa?t=token-value-1 HTTP/1.1\r\nHost: localhost\r\nReferer: "
        "/taxdata\r\n\r\n");
    put("tdd_callback", "ipv6.txt", "GET /TAXDATA?t=zzzzzzzz HTTP/1.1\r\nHost: [::1]:16249\r\n\r\n");
    put("tdd_callback", "foreign_host.txt", "GET /taxdata?t=abcdefgh HTTP/1.1\r\nHost: example.test\r\n\r\n");
    put("tdd_callback", "logout.txt", "GET /logout HTTP/1.0\r\n\r\n");
    put("tdd_callback", "offline.txt", "GET /offline2468 HTTP/1.1\r\n\r\n");
    put("tdd_callback", "post.txt", "POST /taxdata?t=abcdefgh HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
}

void velmora()
{
    put("velmora_answer", "upload.json", R"({"message":"Sent","sr_id":57})");
    put("velmora_answer", "upload_text_id.json", R"({"message":"Sent","sr_id":"123456"})");
    put("velmora_answer", "login.json", R"({"access_token":"eyJhbGciOi.x.y","token_type":"Bearer","expires_in":3600})");
    put("velmora_answer", "status.json",
        R"({"sr_id":57,"status":"Completed","completed_at_utc":"2026-03-01T14:05:09Z"})");
    put("velmora_answer", "status_ms.json",
        R"({"sr_id":57,"status":"COMPLETED","completed_at_utc":"2026-03-01T03:30:00.000000"})");
    put("velmora_answer", "template.json",
        R"({"success":true,"data":[{"template_version":9,"template_pdf_url":"https://example.test/l.pdf",)"
        R"("template_xml_url":"https://example.test/l.xml"}]})");
    put("velmora_answer", "template_empty.json", R"({"success":true,"data":[]})");
    put("velmora_answer", "error.json", R"({"message":"é refused","errors":{"email":["unknown"]}})");
}

void csv()
{
    put("sch3_csv", "trades.csv", "100,ACME CORP,1500.00,1200.00,9.99\r\n50,\"BETA, LTD\",700,800,0\r\n");
    put("sch3_csv", "quoted.csv", "\xEF\xBB\xBF\"10\",\"GAMMA \"\"A\"\" INC\",3600,3000,\n\n5,DELTA\n");
    put("sch3_csv", "header.csv", "Shares,Name,Proceeds,Cost,Outlays\n1e3,E CO,-5,abc,1.5e2\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzzseeds FOLDER\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    efileAnswers();
    formFilingAnswers();
    taxData();
    callbacks();
    velmora();
    csv();
    return 0;
}
