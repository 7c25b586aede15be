// The form filing dialog, the terms dialog and the form filings from the return tab, against
// the fake tax authority. Dialogs are shown without exec; the dialogs they open are answered
// by timers.
#include "CFormFilingDlg.h"
#include "CertificationSwitches.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "DlgMsgWithLink.h"
#include "FormFilingTestSupport.h"
#include "FilingResultTestSupport.h"
#include "FormReturnTestSupport.h"
#include "MainWindowTestSupport.h"
#include "ValidationGroup.h"
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace formfilingtest;
using filingresulttest::readWhenShown;
using filingresulttest::Shown;
using shelltest::whenModalOpens;

namespace {

const char kFaq[] = "https://www.brindlewharf.test/faq/index.php?action=artikel&cat=6&id=35&artlang=en";

QPushButton* button(QDialog* d, QDialogButtonBox::StandardButton which)
{
    return shelltest::child<QDialogButtonBox>(d, QStringLiteral("buttonBox"))->button(which);
}

struct FormFilingDialog : FormFilingFixture {
    CString xml;

    std::unique_ptr<CFormFilingDlg> dialog(int kind, const QString& number = kFilerNumber,
                                           const QString& password = QString::fromUtf8(kPassword))
    {
        auto d = std::make_unique<CFormFilingDlg>(number, password, kind, &xml, data.get(), nullptr);
        d->SetShellSettings(&config, logs.path(), QString::fromLatin1(kFaq));
        d->SetFilingKind(QStringLiteral("Ada Quill"), QStringLiteral("130692544"));
        return d;
    }
    QByteArray filingLog() const { return apptest::readAll(settings.FilingLogPath()); }
};

} // namespace

// --- The form filing dialog ----------------------------------------------------------------------

TEST_F(FormFilingDialog, WithoutFilerCredentialsTheDialogStaysOpenAndSendsNothing)
{
    addT1013();
    ASSERT_EQ(data->BuildT1013Xml(xml), 0);
    const std::pair<QString, QString> cases[] = {{QString(), QStringLiteral("pw")},
                                                 {QStringLiteral("A1B2C"), QString()}};
    for (const auto& c : cases) {
        TestMessages::clear();
        auto d = dialog(117, c.first, c.second);
        d->show();
        button(d.get(), QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->isFiled());
        EXPECT_EQ(shelltest::seenTexts(), QStringList{"Please enter EFiler ID/password and RepID into preference "
                                                      "from menu Start | Preference."});
    }
    EXPECT_EQ(fake->requestCount(), 0);
}

TEST_F(FormFilingDialog, CancelIsTheDefaultButtonSoEnterCancels)
{
    addT1013();
    ASSERT_EQ(data->BuildT1013Xml(xml), 0);
    auto d = dialog(117);
    d->show();
    EXPECT_TRUE(button(d.get(), QDialogButtonBox::Cancel)->isDefault());
    EXPECT_FALSE(button(d.get(), QDialogButtonBox::Ok)->isDefault());
    QTest::keyClick(d.get(), Qt::Key_Return);
    EXPECT_EQ(d->result(), int(QDialog::Rejected));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(fake->requestCount(), 0);
}

TEST_F(FormFilingDialog, TextsByKindAndTheNameShownAsText)
{
    const struct {
        int kind;
        const char* ok;
        const char* heading;
    } kinds[] = {
        {117, "Submit E-Auth", "File E-Auth (T1013) Online"},
        {181, "Submit PAD", "File Pre-Authorized Debit Agreement (T185) Online"},
        {101, "Submit T1135", "File T1135 Online"},
    };
    for (const auto& k : kinds) {
        auto d = dialog(k.kind);
        EXPECT_EQ(d->windowTitle(), QLatin1String(k.ok));
        EXPECT_EQ(button(d.get(), QDialogButtonBox::Ok)->text(), QLatin1String(k.ok));
        EXPECT_EQ(shelltest::child<QLabel>(d.get(), QStringLiteral("lbl1"))->text(), QLatin1String(k.heading));
    }
    auto d = dialog(117);
    d->SetFilingKind(QStringLiteral("<i>Ann</i> & Co"), QStringLiteral("130692544"));
    EXPECT_EQ(shelltest::child<QLabel>(d.get(), QStringLiteral("lbl2"))->text(),
              QStringLiteral("This filing is for <b>&lt;i&gt;Ann&lt;/i&gt; &amp; Co (130692544)</b>"));
}

TEST_F(FormFilingDialog, AT1013ReceivedTwiceIsRefusedWithTheFaqLink)
{
    TaxData_T1013New* t1013 = addT1013();
    ASSERT_EQ(data->BuildT1013Xml(xml), 0);
    fake->enqueue(FakeTaxAuthority::trisAnswer("2", "AUTH56", {"B100", "B200"}, {}));
    auto d = dialog(117);
    QString title, msg1, msg2, link;
    whenModalOpens<DlgMsgWithLink>([&](DlgMsgWithLink* m) {
        title = m->windowTitle();
        msg1 = m->msg1();
        msg2 = m->msg2();
        link = m->linkText();
        m->accept();
    });
    d->show();
    button(d.get(), QDialogButtonBox::Ok)->click();

    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->isFiled());
    EXPECT_EQ(title, QStringLiteral("Online Filing Error Occured"));
    EXPECT_EQ(msg1, QStringLiteral("T1013 submission failed. The error message is:\nresponse codes: B100 B200 \nThe "
                                   "error codes are [B100,B200]."));
    EXPECT_EQ(msg2, QStringLiteral("To find out what the error code means, follow the link below"));
    EXPECT_TRUE(link.contains(QStringLiteral("/faq/index.php?action=artikel&amp;cat=6&amp;id=35&amp;artlang=en"))
                || link.contains(QStringLiteral("/faq/index.php?action=artikel&cat=6&id=35&artlang=en")))
        << link.toStdString();
    // The refusal is recorded with the codes joined by "," without blanks; no log record.
    EXPECT_EQ(t1013->fld_FileStatus.value, -1);
    EXPECT_EQ(t1013->fld_FileMessage.value, "B100,B200");
    EXPECT_EQ(t1013->fld_ConfirmNum.value, "");
    EXPECT_FALSE(QFile::exists(settings.FilingLogPath()));
}

TEST_F(FormFilingDialog, AClientFailureShowsTheFailedDialogAndRecordsNothing)
{
    TaxData_T1013New* t1013 = addT1013();
    ASSERT_EQ(data->BuildT1013Xml(xml), 0);
    fake->enqueue(FakeTaxAuthority::plain(200, "no xml here"));
    auto d = dialog(117);
    QString title, msg1;
    whenModalOpens<DlgMsgWithLink>([&](DlgMsgWithLink* m) {
        title = m->windowTitle();
        msg1 = m->msg1();
        m->accept();
    });
    d->show();
    button(d.get(), QDialogButtonBox::Ok)->click();
    EXPECT_EQ(title, QStringLiteral("Online Filing Failed"));
    EXPECT_EQ(msg1, QStringLiteral("T1013 form submission failed. The error code is -100."));
    EXPECT_FALSE(d->isFiled());
    EXPECT_EQ(t1013->fld_FileStatus.value, 0);
    EXPECT_FALSE(QFile::exists(settings.FilingLogPath()));
}

TEST_F(FormFilingDialog, APadInDebugModeSendsTheConfiguredDateAndKeepsThePasswordOutOfTheResultFile)
{
    config.m_bMODEDEBUG = true;
    config.m_EfileSoftwareDate = "2026-04-15";
    TaxData_T185* t185 = addT185();
    CString info;
    ASSERT_EQ(data->GetT185PadXMLContent(xml, info), 0);
    // The summary shows the account by its last digits only.
    EXPECT_EQ(info, "A debit of $250.75 on 2026-04-30 from account ****543 (institution 001, branch 12345).");
    FakeTaxAuthority::PadParts parts;
    parts.confirmationNumber = "PAD77";
    parts.confirmationCodes = {{"C1", "Accepted"}};
    fake->enqueue(FakeTaxAuthority::padAnswer(parts));
    auto d = dialog(181);
    d->SetInfoText(QString(info));
    Shown shown;
    readWhenShown(shown);
    d->show();
    button(d.get(), QDialogButtonBox::Ok)->click();

    ASSERT_EQ(fake->requestCount(), 1);
    const QByteArray body = fake->requests().first().body;
    EXPECT_FALSE(body.contains("<?xml"));
    TiXmlDocument sent;
    ASSERT_TRUE(parseXmlDocument(sent, body.toStdString()));
    EXPECT_EQ(textOf(sent.RootElement(), "padrq:SoftwareIdentifier"), QStringLiteral("X7QP"));
    EXPECT_EQ(textOf(sent.RootElement(), "padrq:SoftwareRevisionDate"), QStringLiteral("2026-04-15"));
    EXPECT_EQ(textOf(sent.RootElement(), "padrq:PasswordIdentifier"), QString::fromUtf8(kPassword));
    const QByteArray file = resultFile();
    EXPECT_TRUE(file.contains("<padrq:PasswordIdentifier>********</padrq:PasswordIdentifier>"));
    EXPECT_FALSE(file.contains(kPassword));
    EXPECT_FALSE(file.contains("Pw&amp;&lt;9x"));

    EXPECT_TRUE(d->isFiled());
    EXPECT_EQ(t185->fld_ConfirmNum.value, "PAD77");
    EXPECT_TRUE(shown.seen);
    EXPECT_EQ(shown.title, QStringLiteral("T183-PAD Filing Result"));
    EXPECT_EQ(shown.overview, QStringLiteral("T183-PAD is submitted successfully. Time: 2026-03-02 10:30:15"));
    EXPECT_EQ(shown.details.toStdString(), QStringLiteral("T183-PAD is submitted successfully. Time: 2026-03-02 10:30:15\nThe "
                                            "confirmation number is PAD77\nFiling services return these codes: C1").toStdString());
    EXPECT_EQ(filingLog().count("Name: "), 1);
    EXPECT_FALSE(filingLog().contains(kPassword));
}

TEST_F(FormFilingDialog, APadRejectionIsShownWithTheResultFile)
{
    TaxData_T185* t185 = addT185();
    CString info;
    ASSERT_EQ(data->GetT185PadXMLContent(xml, info), 0);
    FakeTaxAuthority::PadParts parts;
    parts.rejection = true;
    parts.rejectionCodes = {{"R1", "Account closed"}};
    fake->enqueue(FakeTaxAuthority::padAnswer(parts));
    auto d = dialog(181);
    Shown shown;
    readWhenShown(shown);
    d->show();
    button(d.get(), QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(d->isFiled());
    EXPECT_EQ(shown.overview, QStringLiteral("Online Filing Error Occured"));
    EXPECT_EQ(shown.details.toStdString(),
              QStringLiteral("T183-PAD submission failed. The error message is:\nAccount closed\n\nThe error codes are [R1].")
                  .toStdString());
    EXPECT_EQ(shown.bottom, QStringLiteral("Check filing result file"));
    EXPECT_TRUE(shown.link.contains(QStringLiteral("efileresult.txt")));
    // A refused debit is not recorded on the form.
    EXPECT_EQ(t185->fld_ConfirmNum.value, "");
    EXPECT_FALSE(QFile::exists(settings.FilingLogPath()));
}

TEST_F(FormFilingDialog, AConfirmedT1135IsRecordedAndLogged)
{
    TaxData_T1135New* t1135 = addT1135();
    QString doc;
    ASSERT_EQ(data->BuildT1135Xml(doc), 0);
    xml = CString(doc);
    fake->enqueue(FakeTaxAuthority::t1135Confirmed("0", "T1135CN8", "Statement received"));
    auto d = dialog(101);
    Shown shown;
    readWhenShown(shown);
    d->show();
    button(d.get(), QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(d->isFiled());
    EXPECT_EQ(t1135->fld_FileStatus.value, 1);
    EXPECT_EQ(t1135->fld_ConfirmNum.value, "T1135CN8");
    EXPECT_EQ(shown.title, QStringLiteral("T1135 Web Service Result"));
    EXPECT_EQ(shown.overview, QStringLiteral("T1135 is submitted successfully. Time: 2026-03-02 10:30:15"));
    EXPECT_TRUE(shown.link.contains(QStringLiteral("efilelog.txt")));
    EXPECT_EQ(filingLog().count("Name: "), 1);
    EXPECT_TRUE(filingLog().contains("Confirmation: T1135CN8\n"));
}

TEST_F(FormFilingDialog, ARefusedT1135IsRecordedAndPointsAtTheResultFile)
{
    TaxData_T1135New* t1135 = addT1135();
    QString doc;
    ASSERT_EQ(data->BuildT1135Xml(doc), 0);
    xml = CString(doc);
    fake->enqueue(FakeTaxAuthority::frrmsRejection("77", "The statement is incomplete"));
    auto d = dialog(101);
    Shown shown;
    readWhenShown(shown);
    d->show();
    button(d.get(), QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(d->isFiled());
    EXPECT_EQ(t1135->fld_FileStatus.value, -1);
    EXPECT_EQ(t1135->fld_ConfirmNum.value, "");
    EXPECT_EQ(shown.overview,
              QStringLiteral("Ada Quill submission failed. \nThe error codes are [77].\nTime: 2026-03-02 10:30:15"));
    EXPECT_EQ(shown.details.trimmed(), QStringLiteral("The statement is incomplete"));
    EXPECT_TRUE(shown.link.contains(QStringLiteral("efileresult.txt")));
    EXPECT_FALSE(QFile::exists(settings.FilingLogPath()));
}

TEST_F(FormFilingDialog, InTestModeACancelledTestCasePromptStillSubmits)
{
    config.m_bMODEDEBUG = true;
    addT1135();
    QString doc;
    ASSERT_EQ(data->BuildT1135Xml(doc), 0);
    xml = CString(doc);
    fake->enqueue(FakeTaxAuthority::t1135Confirmed("0", "T1135CN9", "Statement received"));
    auto d = dialog(101);
    bool asked = false;
    Shown shown;
    whenModalOpens<QInputDialog>([&](QInputDialog* prompt) {
        asked = prompt->windowTitle() == QStringLiteral("test ID") && prompt->labelText() == QStringLiteral("Enter testcase ID:");
        readWhenShown(shown);
        prompt->reject();
    });
    d->show();
    button(d.get(), QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(asked);
    ASSERT_EQ(fake->requestCount(), 1);
    TiXmlDocument sent;
    ASSERT_TRUE(parseXmlDocument(sent, fake->requests().first().body.toStdString()));
    EXPECT_EQ(textOf(sent.RootElement(), "comm:TestCaseIdentifier"), QStringLiteral("<absent>"));
    EXPECT_TRUE(d->isFiled());
    EXPECT_TRUE(shown.seen);
    // The request in the result file has its passwords masked.
    EXPECT_FALSE(resultFile().contains(kPassword));
    EXPECT_TRUE(resultFile().contains("<ef:PasswordID>********</ef:PasswordID>"));
}

// --- The terms dialog ----------------------------------------------------------------------------

TEST(FilingTerms, OkNeedsTheBoxTickedAlsoByAltY)
{
    DlgFilingTerm terms(117, nullptr);
    terms.SetTerms(QStringLiteral("I agree to the terms and conditions"), QString(),
                   QStringLiteral("Authorizing/Cancelling a Representaive for Ada Quill"), ":/net/net/termt1013.txt");
    EXPECT_EQ(terms.windowTitle(), QStringLiteral("Authorizing/Cancelling a Representaive for Ada Quill"));
    EXPECT_EQ(shelltest::child<QLabel>(&terms, QStringLiteral("lblAgree"))->text(),
              QStringLiteral("I agree to the terms and conditions"));
    EXPECT_TRUE(shelltest::child<QTextBrowser>(&terms, QStringLiteral("fld_term"))->toPlainText().contains(
        QStringLiteral("T1013")));
    EXPECT_EQ(shelltest::child<QLabel>(&terms, QStringLiteral("lblLink"))->text(), QStringLiteral("<a href=\"\"></a>"));
    terms.show();
    terms.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&terms));

    button(&terms, QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(terms.isVisible());

    QTest::keyClick(&terms, Qt::Key_Y, Qt::AltModifier);
    // A mnemonic clicks the box the animated way: it is ticked a moment later.
    QCheckBox* agree = shelltest::child<QCheckBox>(&terms, QStringLiteral("fld_bAgree"));
    EXPECT_TRUE(QTest::qWaitFor([agree]() { return agree->isChecked(); }, 2000));
    button(&terms, QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(terms.isVisible());
    EXPECT_EQ(terms.result(), int(QDialog::Accepted));
}

TEST(FilingTerms, CancelRejectsAndAnUnreadableResourceLeavesTheTermsEmpty)
{
    DlgFilingTerm terms(0, nullptr);
    terms.SetTerms(QStringLiteral("I agree"), QString(), QStringLiteral("View NOA"), ":/net/net/no-such-terms.txt");
    EXPECT_TRUE(shelltest::child<QTextBrowser>(&terms, QStringLiteral("fld_term"))->toPlainText().isEmpty());
    terms.show();
    button(&terms, QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(terms.result(), int(QDialog::Rejected));

    // Still usable: ticked and OK accepts.
    terms.show();
    shelltest::child<QCheckBox>(&terms, QStringLiteral("fld_bAgree"))->setChecked(true);
    button(&terms, QDialogButtonBox::Ok)->click();
    EXPECT_EQ(terms.result(), int(QDialog::Accepted));
}

// --- Checks and documents --------------------------------------------------------------------------

TEST_F(FormFilingDialog, ChecksAddOneGroupPerFormWithMessages)
{
    std::list<ValidationGroup> groups;
    // No forms: nothing to check, nothing to build.
    EXPECT_EQ(data->ValidateT1013(1, groups), 0);
    EXPECT_EQ(data->ValidateT1135(1, groups), 0);
    EXPECT_EQ(data->ValidateT185PAD(1, groups), 0);
    EXPECT_TRUE(groups.empty());
    QString doc = QStringLiteral("kept");
    EXPECT_EQ(data->BuildT1135Xml(doc), -100);
    EXPECT_EQ(doc, QStringLiteral("kept"));
    CString t1013Doc, padXml, info;
    EXPECT_EQ(data->BuildT1013Xml(t1013Doc), -100);
    EXPECT_EQ(data->GetT185PadXMLContent(padXml, info), -100);

    // A complete T1013 adds nothing; one without representative and level adds one group of
    // two messages.
    TaxData_T1013New* t1013 = addT1013();
    EXPECT_EQ(data->ValidateT1013(1, groups), 0);
    EXPECT_TRUE(groups.empty());
    t1013->fld_RepID.value.Empty();
    t1013->fld_AuthLevel = -1;
    EXPECT_EQ(data->ValidateT1013(1, groups), 2);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().nKind, int(ValidationGroup::Form));
    EXPECT_EQ(groups.front().nTypeId, 117);
    EXPECT_EQ(groups.front().messages.size(), 2u);

    // A debit without bank details.
    TaxData_T185* t185 = addT185();
    t185->fld_BankNum.value.Empty();
    groups.clear();
    EXPECT_EQ(data->ValidateT185PAD(1, groups), 1);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().nTypeId, 181);
}

TEST_F(FormFilingDialog, TheT1135DocumentHasHeadBodyAndEnd)
{
    addT1135();
    QString doc;
    ASSERT_EQ(data->BuildT1135Xml(doc), 0);
    TiXmlDocument parsed;
    ASSERT_TRUE(parseXmlDocument(parsed, doc.toStdString()));
    const TiXmlElement* root = parsed.RootElement();
    EXPECT_STREQ(root->Value(), "t1135:ForeignIncomeVerificationStatement");
    EXPECT_EQ(textOf(root, "t1135:SoftwareID"), QStringLiteral("X7QK"));
    EXPECT_EQ(textOf(root, "t1135:GivenName"), QStringLiteral("Ada"));
    EXPECT_EQ(textOf(root, "t1135:FamilyName"), QStringLiteral("Quill"));
    EXPECT_EQ(textOf(root, "t1135:TaxationYearEndDate"), QStringLiteral("2025-12-31"));
    EXPECT_EQ(countElements(root, "t1135:CertificationDetail"), 1);
    // Optional elements without a value are left out.
    EXPECT_EQ(textOf(root, "t1135:FunctionalCurrencyCode"), QStringLiteral("<absent>"));
    EXPECT_EQ(textOf(root, "t1135:PreparerName"), QStringLiteral("<absent>"));
}
