// The EFILE submission dialog and the filing result dialog, against the fake tax authority.
#include "CNetfileResultDlg.h"
#include "CT1AppConfig.h"
#include "DlgFilingResult.h"
#include "EfileTestSupport.h"
#include "FilingResultTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PreparerSettingsSource.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

using namespace efiletest;
using shelltest::whenModalOpens;

namespace {

using filingresulttest::Shown;

struct EfileDialog : EfileFixture {
    CT1AppConfig config;
    std::unique_ptr<ReturnFileData> data;
    CString xml;

    void SetUp() override
    {
        EfileFixture::SetUp();
        config.m_EOLSERVER = fake->host();
        config.m_BusinessEFileNum = kFilerNumber;
        config.m_BusinessEFilePassword = kPassword;
        InstallPreparerSettings(&config);
        data = filedReturn();
        xml = documentOf(*data);
    }
    void TearDown() override
    {
        RemovePreparerSettings(&config);
        EfileFixture::TearDown();
    }

    std::unique_ptr<CNetfileResultDlg> dialog()
    {
        auto d = std::make_unique<CNetfileResultDlg>(1, data.get(), 0, &xml, nullptr);
        d->SetShellSettings(&config, logs.path());
        d->SetTexts(QStringLiteral("[Total Income]=0.00"), QStringLiteral("Ada Quill"));
        return d;
    }

    // Runs the dialog and presses OK (after `before`); the result dialog, when one comes, is
    // read and closed.
    Shown submit(CNetfileResultDlg& d, const std::function<void(CNetfileResultDlg*)>& before = {},
                 bool expectResult = true)
    {
        Shown shown;
        whenModalOpens<CNetfileResultDlg>([&](CNetfileResultDlg* open) {
            if (before)
                before(open);
            if (expectResult)
                filingresulttest::readWhenShown(shown);
            shelltest::child<QDialogButtonBox>(open, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        EXPECT_EQ(d.exec(), 0);
        return shown;
    }

    QString linkTo(const QString& path) const
    {
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(QUrl::fromLocalFile(path).toString(), path);
    }
};

} // namespace

TEST_F(EfileDialog, LayoutAndTexts)
{
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("EFile Tax Return to CRA"));
    EXPECT_EQ(d->objectName(), QStringLiteral("CNetfileResultDlg"));
    d->show();
    EXPECT_EQ(shelltest::child<QLabel>(d.get(), QStringLiteral("lblResult"))->text(),
              QStringLiteral("EFile (by Tax Professional)"));
    EXPECT_EQ(shelltest::child<QLabel>(d.get(), QStringLiteral("lblResult_2"))->text(),
              QStringLiteral("[Total Income]=0.00"));
    EXPECT_EQ(shelltest::child<QLabel>(d.get(), QStringLiteral("lblMsg1"))->text(),
              QStringLiteral("This T1 EFile filing is only for Ada Quill"));
    EXPECT_EQ(shelltest::child<QLabel>(d.get(), QStringLiteral("label_2"))->text(),
              QStringLiteral("T1134/T1135 and E-Auth (former T1013) is NOT filed along with T1 return, you need to "
                             "file them separately."));
    auto* buttons = shelltest::child<QDialogButtonBox>(d.get(), QStringLiteral("buttonBox"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("EFile Return"));
    EXPECT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
    EXPECT_TRUE(shelltest::child<QLineEdit>(d.get(), QStringLiteral("edtTestcase"))->isHidden());
    d->hide();

    config.m_bMODEDEBUG = true;
    auto debug = dialog();
    debug->show();
    EXPECT_FALSE(shelltest::child<QLineEdit>(debug.get(), QStringLiteral("edtTestcase"))->isHidden());
}

TEST_F(EfileDialog, ConfirmedFilingsAreLoggedWithTheirVerificationNotice)
{
    struct Case {
        const char* cv;
        const char* notice;
    };
    const Case cases[] = {{"0024", CNetfileResultDlg::kNotice24},
                          {"2139", CNetfileResultDlg::kNotice2139},
                          {"abc", nullptr},
                          {"", nullptr}};
    int confirmed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cv);
        fake->enqueue(FakeTaxAuthority::confirmed("0", "TN777", c.cv, "Accepted"));
        auto d = dialog();
        const Shown shown = submit(*d);
        ++confirmed;
        EXPECT_TRUE(d->Succeeded());
        EXPECT_EQ(d->OutcomeText(), "TN777");
        const CString expected = c.notice ? CString("Accepted\n\n") + c.notice : CString("Accepted");
        EXPECT_EQ(d->ResultMessage(), expected);
        ASSERT_TRUE(shown.seen);
        EXPECT_EQ(shown.title, QStringLiteral("Efile Filing Result"));
        EXPECT_EQ(shown.overview, QStringLiteral("Efile is submitted successfully. Result code is [0]. The confirmation "
                                                 "number is [TN777].\n2026-03-02 10:30:15"));
        EXPECT_EQ(shown.details.contains(QLatin1String(c.notice ? c.notice : "(E)")), c.notice != nullptr);
        EXPECT_EQ(shown.bottom, QStringLiteral("Check filing log file (0)"));
        EXPECT_EQ(shown.link, linkTo(logs.filePath(QStringLiteral("efilelog.txt"))));
        // One record per confirmed filing, with the message as the tax authority sent it.
        const QByteArray log = apptest::readAll(logs.filePath(QStringLiteral("efilelog.txt")));
        EXPECT_EQ(log.count("Confirmation: TN777\n"), confirmed);
        EXPECT_TRUE(log.endsWith("Time: 2026-03-02 10:30:15 \nName: Ada Quill\nResult: [Total Income]=0.00\n"
                                 "Confirmation: TN777\nMsg: Accepted\n\n\n"));
    }
}

TEST_F(EfileDialog, RefusedFilingsGiveTheirCodes)
{
    struct Case {
        FakeTaxAuthority::Answer answer;
        const char* outcome;
        const char* overviewStart;
    };
    const Case cases[] = {
        {FakeTaxAuthority::rejected("2", {"Refused"}), "code=2",
         "Efile submission for [Ada Quill] failed. Document Control Number is [A1B2C].\nEFile result code is [2]. "},
        {FakeTaxAuthority::processingError("1840", "E17", "Cannot", {"Clue"}, true), "code=1840, clue=E17",
         "Efile submission for [Ada Quill] failed. Document Control Number is [A1B2C].\nEFile result code is [1840], "
         "Error clue codes are [E17]. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        fake->enqueue(c.answer);
        auto d = dialog();
        const Shown shown = submit(*d);
        EXPECT_FALSE(d->Succeeded());
        EXPECT_EQ(d->OutcomeText(), c.outcome);
        ASSERT_TRUE(shown.seen);
        EXPECT_EQ(shown.overview, QString::fromUtf8(c.overviewStart) + QStringLiteral("2026-03-02 10:30:15"));
        EXPECT_EQ(shown.bottom, QStringLiteral("Check filing log file (0)"));
        EXPECT_EQ(shown.link, linkTo(logs.filePath(QStringLiteral("efileresult.txt"))));
    }
    EXPECT_FALSE(QFile::exists(logs.filePath(QStringLiteral("efilelog.txt"))));
}

TEST_F(EfileDialog, AFailedCallShowsItsCodeAndTheAnswersMessage)
{
    struct Case {
        FakeTaxAuthority::Answer answer;
        const char* details;
    };
    const Case cases[] = {
        {FakeTaxAuthority::fault("Server &lt;busy&gt;"),
         "Msg: efile failed, check firewall and write file access; Code: 190.\nServer <busy>"},
        {FakeTaxAuthority::unknownBody(),
         "Msg: efile failed, check firewall and write file access; Code: 111.\nEfile error, no response, nor fault "
         "error"},
        {FakeTaxAuthority::plain(200, "Service Unavailable"),
         "Msg: efile failed, check firewall and write file access; Code: 113."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.details);
        fake->enqueue(c.answer);
        auto d = dialog();
        const Shown shown = submit(*d);
        EXPECT_FALSE(d->Succeeded());
        EXPECT_EQ(d->OutcomeText(), "");
        ASSERT_TRUE(shown.seen);
        EXPECT_EQ(shown.overview, QStringLiteral("EFile Filing Failed"));
        EXPECT_EQ(shown.details, QString::fromUtf8(c.details));
        EXPECT_EQ(shown.bottom, QStringLiteral("Check filing result file"));
        EXPECT_EQ(shown.link, linkTo(logs.filePath(QStringLiteral("efileresult.txt"))));
    }
}

TEST_F(EfileDialog, WithoutFilerSettingsNothingIsSent)
{
    for (int missing = 0; missing < 2; ++missing) {
        config.m_BusinessEFileNum = missing == 0 ? "" : kFilerNumber;
        config.m_BusinessEFilePassword = missing == 1 ? "" : kPassword;
        TestMessages::clear();
        auto d = dialog();
        submit(*d, {}, false);
        EXPECT_FALSE(d->Succeeded());
        EXPECT_EQ(shelltest::seenTexts(),
                  QStringList{"Please enter EFiler ID/password and RepID into preference from menu Start | Preference."});
    }
    EXPECT_EQ(fake->requestCount(), 0);
}

TEST_F(EfileDialog, OkWhileASubmissionRunsStartsNothing)
{
    fake->enqueue(FakeTaxAuthority::confirmed("0", "TN1", "", "Accepted"));
    auto d = dialog();
    submit(
        *d, [](CNetfileResultDlg* open) { ASSERT_TRUE(open->SubmissionLock().tryLock()); }, false);
    d->SubmissionLock().unlock();
    EXPECT_FALSE(d->Succeeded());
    EXPECT_EQ(fake->requestCount(), 0);
}

TEST_F(EfileDialog, CancelSendsNothing)
{
    auto d = dialog();
    whenModalOpens<CNetfileResultDlg>([](CNetfileResultDlg* open) {
        shelltest::child<QDialogButtonBox>(open, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(d->exec(), 0);
    auto escaped = dialog();
    whenModalOpens<CNetfileResultDlg>([](CNetfileResultDlg* open) { open->reject(); });
    EXPECT_EQ(escaped->exec(), 0);
    EXPECT_FALSE(d->Succeeded());
    EXPECT_EQ(fake->requestCount(), 0);
}

TEST_F(EfileDialog, TheTestCaseNumberOfDebugMode)
{
    config.m_bMODEDEBUG = true;
    for (const char* id : {"12", ""}) {
        SCOPED_TRACE(id);
        fake->enqueue(FakeTaxAuthority::rejected("2", {"Refused"}));
        auto d = dialog();
        submit(*d, [id](CNetfileResultDlg* open) {
            shelltest::child<QLineEdit>(open, QStringLiteral("edtTestcase"))->setText(QString::fromUtf8(id));
        });
        EXPECT_EQ(d->TestCaseId(), QString::fromUtf8(id));
        TiXmlDocument doc;
        ASSERT_TRUE(parseXmlDocument(doc, fake->requests().last().body.toStdString()));
        EXPECT_EQ(textOf(doc.RootElement(), "comm:TestCaseIdentifier"),
                  *id ? QString::fromUtf8(id) : QStringLiteral("<absent>"));
    }
}

TEST(EfileDialogCv, IndicatorsReadAsLeadingDigits)
{
    const std::pair<const char*, int> cases[] = {{"0024", 24}, {"  2139", 2139}, {"24abc", 24}, {"abc", 0},
                                                  {"", 0},     {"-24", 0},       {"99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CNetfileResultDlg::ReadCvIndicator(c.first), c.second) << c.first;
}

TEST(FilingResultDialog, ContentLinkAndReplacement)
{
    DlgFilingResult d(QStringLiteral("Efile Filing Result"), nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Efile Filing Result"));
    EXPECT_EQ(d.objectName(), QStringLiteral("DlgFilingResult"));
    const QString path = QStringLiteral("/tmp/a folder/efile log.txt");
    d.SetContent(QStringLiteral("Line one\nline two"), QStringLiteral("<a href='https://x.example/'>x</a>"),
                 QStringLiteral("Check filing log file (0)"), path);
    auto* link = shelltest::child<QLabel>(&d, QStringLiteral("lblLink"));
    // A proper file address, blanks encoded; the visible text is the path as it is.
    EXPECT_EQ(link->text(), QStringLiteral("<a href=\"file:///tmp/a%20folder/efile%20log.txt\">/tmp/a folder/efile "
                                           "log.txt</a>"));
    EXPECT_TRUE(link->openExternalLinks());
    auto* details = shelltest::child<QTextBrowser>(&d, QStringLiteral("pteDetails"));
    EXPECT_TRUE(details->openExternalLinks());
    EXPECT_EQ(details->toPlainText(), QStringLiteral("x"));

    d.SetContent(QStringLiteral("Second"), QString(), QStringLiteral("Check filing result file"),
                 QStringLiteral("/tmp/r.txt"));
    EXPECT_EQ(shelltest::child<QLabel>(&d, QStringLiteral("lblOverview"))->text(), QStringLiteral("Second"));
    EXPECT_EQ(details->toPlainText(), QString());
    EXPECT_EQ(shelltest::child<QLabel>(&d, QStringLiteral("lblBottom"))->text(),
              QStringLiteral("Check filing result file"));
    EXPECT_EQ(link->text(), QStringLiteral("<a href=\"file:///tmp/r.txt\">/tmp/r.txt</a>"));
}
