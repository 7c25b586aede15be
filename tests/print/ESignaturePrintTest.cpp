// Printed forms and returns sent to the taxpayer through the e-signature service: from the
// main window's commands and the print menu, through the report maker stand-in, the
// after-print dialog and the upload, to the return file.
#include "DlgPrintOption_Info.h"
#include "CTaxData_Form.h"
#include "PdfCheck.h"
#include "PrintTestSupport.h"
#include "VelmoraTestSupport.h"
#include <QPushButton>

using namespace velmoratest;

namespace {
struct ESignaturePrint : VelmoraTabFixture {
    QString pdfFolder;
    AfterPrintAnswerer afterPrint;

    void SetUp() override
    {
        VelmoraTabFixture::SetUp();
        pdfFolder = path(QStringLiteral("pdf"));
        usePrintFolders(shell, files.path(), pdfFolder, path(QStringLiteral("local")));
    }

    QByteArray bytesOfPdf(const QString& name) const { return tabtest::bytesOf(pdfFolder + QLatin1Char('/') + name); }

    // The messages of an upload: the confirmation, then the outcome.
    static QStringList texts() { return shelltest::seenTexts(); }

    // A field of another form, as rstool reads it from the saved file.
    static QString storedField(const QString& file, const QString& field)
    {
        QProcess p;
        p.start(tabtest::rstool(), {QStringLiteral("calc"), file, QStringLiteral("--print"), field});
        if (!p.waitForFinished(60000))
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The print command of the menu: Yes to the question about the incomplete return, the
    // default options.
    void printFromTheMenu()
    {
        TestMessages::queueAnswer(true);
        shelltest::whenModalOpens<DlgPrintOption_Info>([](DlgPrintOption_Info* dialog) {
            shelltest::child<QPushButton>(dialog, QStringLiteral("btnPrint"))->click();
        });
        action("actionGenerate_Print_pdf_Files")->trigger();
    }
};

const QString kQuestion = QStringLiteral("An E-Signature link email will be sent to ann@example.test. Client can "
                                         "access to sign the file using 6789 (last 4 digits of the S.I.N.) as "
                                         "password.");
} // namespace

TEST_F(ESignaturePrint, AT183IsPrintedSignedForAndItsRequestIdSavedWithTheReturn)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"), taxpayer({QStringLiteral("96:fld_SignDate=2026-03-01")}));
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    afterPrint.setAnswer([](DlgVelmoraAfterPrint* d) {
        d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    TestMessages::queueAnswer(true);

    action("actionSend_T183_for_E_Signature")->trigger();

    // The T183 alone was printed and offered for signature to the contact address.
    ASSERT_EQ(afterPrint.seen.size(), 1);
    const AfterPrintAnswerer::Seen& seen = afterPrint.seen[0];
    EXPECT_EQ(seen.title, QStringLiteral("Generate Printable Return File"));
    EXPECT_EQ(seen.okText, QStringLiteral("Request E-Signature"));
    EXPECT_TRUE(seen.signatureText);
    EXPECT_FALSE(seen.deliveryText);
    EXPECT_EQ(seen.email, QStringLiteral("ann@example.test"));
    const QString pdf = pdfFolder + QStringLiteral("/ann.pdf");
    EXPECT_EQ(seen.link, QStringLiteral("<a href=\"file://%1\">file://%1</a>").arg(pdf));
    EXPECT_EQ(texts(), (QStringList{kQuestion, "Sent"}));

    const QList<FakeVelmoraServer::Call> uploads = velmora->callsTo(FakeVelmoraServer::Route::Upload);
    ASSERT_EQ(uploads.size(), 1);
    const FakeVelmoraServer::Call& u = uploads[0];
    EXPECT_EQ(u.keys(), (QStringList{"email", "password", "licdata", "expires_in_days", "date_pos", "sw", "func",
                                     "form", "sender_note", "msg1", "login_type"}));
    EXPECT_EQ(u.item("date_pos"), QStringLiteral("[{\"page\": 0}]"));
    EXPECT_EQ(u.item("licdata"), QString::fromLatin1(kSin));
    EXPECT_EQ(u.item("password"), QStringLiteral("6789"));
    EXPECT_EQ(u.item("form"), QStringLiteral("T183"));
    EXPECT_EQ(u.item("msg1"), expectedProof("VELMORA", "T183", QString::fromLatin1(kSin)));
    EXPECT_EQ(u.fileFileName, QStringLiteral("ann.pdf"));
    EXPECT_EQ(u.fileContent, bytesOfPdf(QStringLiteral("ann.pdf")));
    const pdfcheck::Pdf written = pdfcheck::readFile(pdf);
    ASSERT_TRUE(written.ok()) << written.problem.toStdString();
    EXPECT_TRUE(written.pages.front().contains(QStringLiteral("Category: 0")));

    // Asked afterwards, the status names the stored request.
    TestMessages::clear();
    sendTabEvent(tab, 1832);
    EXPECT_EQ(texts(), QStringList{"Status: pending Signature time is not available."});
    ASSERT_EQ(velmora->callsTo(FakeVelmoraServer::Route::Status).size(), 1);
    EXPECT_EQ(velmora->callsTo(FakeVelmoraServer::Route::Status)[0].request.path,
              QByteArray("/api/signature-requests/57"));

    // The id goes with the return into its file.
    ASSERT_TRUE(tab->IsChanged());
    ASSERT_EQ(tab->SaveReturnFile(false), 0);
    EXPECT_EQ(storedField(file, QStringLiteral("96:fld_ESignRequestID")), QStringLiteral("96:fld_ESignRequestID=57"));
}

TEST_F(ESignaturePrint, AnRC71NeverCarriesTheSignDatePosition)
{
    Form_Return* tab = openTaxpayer(QStringLiteral("ann.r25"), {QStringLiteral("96:fld_SignDate=2026-03-01"),
                                                                QStringLiteral("53:fld_AmountPaid=100")});
    ASSERT_TRUE(tab);
    afterPrint.setAnswer([](DlgVelmoraAfterPrint* d) { AfterPrintAnswerer::send(d, QStringLiteral("lee@example.test")); });
    velmora->setAnswer(FakeVelmoraServer::Route::Upload, FakeVelmoraServer::json(R"({"message":"Sent","sr_id":81})"));
    TestMessages::queueAnswer(true);

    sendTabEvent(tab, 1871);

    ASSERT_EQ(afterPrint.seen.size(), 1);
    EXPECT_EQ(afterPrint.seen[0].okText, QStringLiteral("Request E-Signature"));
    const QList<FakeVelmoraServer::Call> uploads = velmora->callsTo(FakeVelmoraServer::Route::Upload);
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_FALSE(uploads[0].keys().contains(QStringLiteral("date_pos")));
    EXPECT_EQ(uploads[0].item("form"), QStringLiteral("RC71"));
    EXPECT_EQ(uploads[0].item("email"), QStringLiteral("lee@example.test"));
    auto* rc71 = tab->ReturnData()->GetCurrentForm(53, 0, false);
    ASSERT_TRUE(rc71);
    EXPECT_EQ(QString(rc71->findField("fld_ESignRequestID")->toText()), QStringLiteral("81"));
}

TEST_F(ESignaturePrint, AFormTheReturnDoesNotHoldIsNotPrinted)
{
    ASSERT_TRUE(openTaxpayer(QStringLiteral("ann.r25")));
    action("actionSend_RC71_for_E_Signature")->trigger();
    EXPECT_EQ(texts(), QStringList{"Form[RC71] is not in the tax return."});
    EXPECT_TRUE(afterPrint.seen.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdfFolder + QStringLiteral("/ann.pdf")));
}

TEST_F(ESignaturePrint, TheWholeReturnIsOfferedForDeliveryAndClosingSendsNothing)
{
    Form_Return* tab = openTaxpayer(QStringLiteral("ann.r25"), {QStringLiteral("96:fld_SignDate=2026-03-01")});
    ASSERT_TRUE(tab);

    // Closed: printed, nothing sent.
    printFromTheMenu();
    ASSERT_EQ(afterPrint.seen.size(), 1);
    EXPECT_EQ(afterPrint.seen[0].okText, QStringLiteral("E-Delivery"));
    EXPECT_EQ(afterPrint.seen[0].closeText, QStringLiteral("Close"));
    EXPECT_TRUE(afterPrint.seen[0].deliveryText);
    EXPECT_FALSE(afterPrint.seen[0].signatureText);
    EXPECT_EQ(statusText(), QStringLiteral("PDF file created: ") + pdfFolder + QStringLiteral("/ann.pdf"));
    EXPECT_EQ(velmora->requestCount(), 0);

    // Sent.
    TestMessages::clear();
    afterPrint.setAnswer([](DlgVelmoraAfterPrint* d) {
        d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    velmora->setAnswer(FakeVelmoraServer::Route::Upload, FakeVelmoraServer::json(R"({"message":"Delivery sent"})"));
    TestMessages::queueAnswer(true);
    printFromTheMenu();
    ASSERT_EQ(afterPrint.seen.size(), 2);
    const QList<FakeVelmoraServer::Call> uploads = velmora->callsTo(FakeVelmoraServer::Route::Upload);
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads[0].item("func"), QStringLiteral("VELDELI"));
    EXPECT_EQ(uploads[0].item("form"), QStringLiteral("T1GEN"));
    EXPECT_EQ(uploads[0].item("msg1"), expectedProof("VELDELI", "T1GEN", QString::fromLatin1(kSin)));
    EXPECT_FALSE(uploads[0].keys().contains(QStringLiteral("date_pos")));
    EXPECT_EQ(uploads[0].fileContent, bytesOfPdf(QStringLiteral("ann.pdf")));
    const QStringList seen = texts();
    ASSERT_EQ(seen.size(), 3);  // the question about the incomplete return, the confirmation, the outcome
    EXPECT_EQ(seen[1], QStringLiteral("An E-Delivery link email will be sent to ann@example.test. Client can download "
                                      "file using 6789 (last 4 digits of the S.I.N.) as password."));
    EXPECT_EQ(seen[2], QStringLiteral("Delivery sent"));
    EXPECT_TRUE(tab->ReturnData()->GetCurrentForm(96, 0, false)->findField("fld_ESignRequestID")->toText().IsEmpty());
}

TEST_F(ESignaturePrint, TheClientLetterTemplateIsFetchedBeforeTheFirstPrintOfTheRun)
{
    shell.config.m_bCustomizedClientLetter = true;
    shell.config.m_PDFPATH = CString(path(QStringLiteral("maker-pdf")));
    shell.config.m_XMLPATH = CString(path(QStringLiteral("maker-xml")));
    velmora->setFile(QStringLiteral("letter3.pdf"), "%PDF letter 3");
    velmora->setFile(QStringLiteral("letter3.xml"), "<letter/>");
    velmora->setAnswer(FakeVelmoraServer::Route::Template,
                       velmora->templateAnswer(3, QStringLiteral("letter3.pdf"), QStringLiteral("letter3.xml")));
    ASSERT_TRUE(openTaxpayer(QStringLiteral("ann.r25")));

    printFromTheMenu();
    QStringList seen = texts();
    ASSERT_FALSE(seen.isEmpty());
    seen.removeFirst();  // the question about the incomplete return
    EXPECT_EQ(seen, QStringList{"Customized client letter is deployed!"});
    EXPECT_EQ(tabtest::bytesOf(path(QStringLiteral("maker-pdf/t1_clientletter_own.pdf"))), QByteArray("%PDF letter 3"));
    EXPECT_EQ(tabtest::bytesOf(path(QStringLiteral("maker-xml/t1_clientletter_own.xml"))), QByteArray("<letter/>"));
    EXPECT_EQ(shell.config.m_nCustomizedClientLetter_Ver, 3);
    EXPECT_EQ(afterPrint.seen.size(), 1);

    // Once a run, whatever came of it.
    velmora->setAnswer(FakeVelmoraServer::Route::Template,
                       velmora->templateAnswer(4, QStringLiteral("letter3.pdf"), QStringLiteral("letter3.xml")));
    TestMessages::clear();
    printFromTheMenu();
    EXPECT_EQ(velmora->callsTo(FakeVelmoraServer::Route::Template).size(), 1);
    EXPECT_EQ(shell.config.m_nCustomizedClientLetter_Ver, 3);
    EXPECT_EQ(afterPrint.seen.size(), 2);
}
