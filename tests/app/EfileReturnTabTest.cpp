// E-filing from the return tab, end to end: a return made by rstool, opened in the main
// window, filed against the fake tax authority, recorded and saved.
#include "CBasicEvent.h"
#include "CNetfileResultDlg.h"
#include "CertificationSwitches.h"
#include "DlgFilingResult.h"
#include "EfileTestSupport.h"
#include "FakeVelmoraServer.h"
#include "FilingTabTestSupport.h"
#include "FormReturnTestSupport.h"
#include <QDialogButtonBox>
#include <QPushButton>

using namespace efiletest;

namespace {
struct EfileFromTheTab : filingtabtest::FilingTabFixture {
    int events(int id) { return CountHistoryEvents(shell.store.db.Database(), id); }

    // The answers of one run: the multiple-year question, then Yes to every warning before
    // filing.
    static void answerQuestions(bool multipleYears)
    {
        TestMessages::queueAnswer(multipleYears);
        for (int i = 0; i < 10; ++i)
            TestMessages::queueAnswer(true);
    }

    // Presses OK in the submission dialog between `before` and `after`, and closes the result
    // dialog.
    static void pressOkWhenAsked(bool expectResult, const std::function<void(CNetfileResultDlg*)>& before = {},
                                 const std::function<void(CNetfileResultDlg*)>& after = {})
    {
        shelltest::whenModalOpens<CNetfileResultDlg>([expectResult, before, after](CNetfileResultDlg* d) {
            if (before)
                before(d);
            if (expectResult)
                shelltest::whenModalOpens<DlgFilingResult>([](DlgFilingResult* r) { r->accept(); });
            shelltest::child<QDialogButtonBox>(d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            if (after)
                after(d);
        });
    }

    // A deemed resident "for other reasons", ready to be filed.
    QStringList deemedResident() const
    {
        return {QStringLiteral("new"),   QStringLiteral("--juris"), QStringLiteral("14"),
                QStringLiteral("--set"), QStringLiteral("fld_177=3"), QStringLiteral("--set"),
                QStringLiteral("fld_SinNum=130692544"), QStringLiteral("--set"), QStringLiteral("fld_FirstName=Ann"),
                QStringLiteral("--set"), QStringLiteral("fld_LastName=Lee"), QStringLiteral("--set"),
                QStringLiteral("fld_ws_101=60000"), QStringLiteral("--set"), QStringLiteral("fld_DOB=1980-07-04"),
                QStringLiteral("--set"), QStringLiteral("fld_Addr=12 Main St"), QStringLiteral("--set"),
                QStringLiteral("fld_LargerCity=Ottawa"), QStringLiteral("--set"), QStringLiteral("fld_nLanguage=0"),
                QStringLiteral("--set"), QStringLiteral("fld_nForeignProperty=1"), QStringLiteral("--set"),
                QStringLiteral("fld_m_iSameNameAddrAsLastYear=0"), QStringLiteral("--set"),
                QStringLiteral("fld_iFirstTimeFiler=1")};
    }
};
} // namespace

TEST_F(EfileFromTheTab, AConfirmedFilingIsRecordedSavedAndLogged)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"), deemedResident());
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    fake->enqueue(FakeTaxAuthority::confirmed("0", "TN555", "", "Accepted"));
    answerQuestions(false);
    pressOkWhenAsked(true);
    action("actionInternetFiling")->trigger();

    // One request, with the return of the tab.
    ASSERT_EQ(fake->requestCount(), 1);
    TiXmlDocument doc;
    ASSERT_TRUE(parseXmlDocument(doc, fake->requests().first().body.toStdString()));
    EXPECT_EQ(textOf(doc.RootElement(), "tp:TaxpayerSocialInsuranceNumber"), QStringLiteral("130692544"));
    EXPECT_EQ(textOf(doc.RootElement(), "ef:TransmitterEfilerNumber"), QStringLiteral("A1B2C"));
    EXPECT_EQ(textOf(doc.RootElement(), "ef:PasswordID"), QStringLiteral("Secret-99"));
    EXPECT_EQ(textOf(doc.RootElement(), "t1:MultipleTaxYearReturnIndicator"), QStringLiteral("<absent>"));

    // Recorded on the return and saved with it.
    const TaxData_T1New* t1 = tab->ReturnData()->GetCurrentTaxData()->GetT1();
    EXPECT_EQ(t1->fld_ConfirmCode.value, "TN555");
    EXPECT_EQ(t1->fld_FileStatus.value, 1);
    EXPECT_FALSE(tab->IsChanged());
    int error = 0;
    std::unique_ptr<ReturnFileData> saved(ReadReturnFile(file, error));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetCurrentTaxData()->GetT1()->fld_ConfirmCode.value, "TN555");
    saved->FreeData();

    // One filing-log record; the history holds the start and the acceptance.
    const QByteArray log = apptest::readAll(runFile("efilelog.txt"));
    EXPECT_EQ(log.count("Time: "), 1);
    EXPECT_TRUE(log.contains("Name: Ann Lee\n"));
    EXPECT_TRUE(log.contains("Confirmation: TN555\n"));
    EXPECT_EQ(events(HISTORY_FILING_STARTED), 1);
    EXPECT_EQ(events(HISTORY_FILING_ACCEPTED), 1);
    // The password reached the tax authority and nothing else.
    EXPECT_FALSE(apptest::readAll(runFile("efileresult.txt")).contains("Secret-99"));
    EXPECT_FALSE(log.contains("Secret-99"));
    EXPECT_FALSE(apptest::readAll(file).contains("Secret-99"));
}

TEST_F(EfileFromTheTab, OkWhileTheLockIsHeldPostsNothing)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"), deemedResident());
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    const QByteArray before = apptest::readAll(file);
    fake->enqueue(FakeTaxAuthority::confirmed("0", "TN555", "", "Accepted"));
    answerQuestions(false);
    bool held = false;
    pressOkWhenAsked(
        false, [&held](CNetfileResultDlg* d) { held = d->SubmissionLock().tryLock(); },
        [&held](CNetfileResultDlg* d) {
            if (held)
                d->SubmissionLock().unlock();
        });
    action("actionInternetFiling")->trigger();
    ASSERT_TRUE(held);

    EXPECT_EQ(fake->requestCount(), 0);
    const TaxData_T1New* t1 = tab->ReturnData()->GetCurrentTaxData()->GetT1();
    EXPECT_EQ(t1->fld_ConfirmCode.value, "");
    EXPECT_NE(t1->fld_FileStatus.value, 1);
    // Not filed: not saved, no filing-log record, only the start in the history.
    EXPECT_EQ(apptest::readAll(file), before);
    EXPECT_FALSE(QFile::exists(runFile("efilelog.txt")));
    EXPECT_EQ(events(HISTORY_FILING_STARTED), 1);
    EXPECT_EQ(events(HISTORY_FILING_ACCEPTED), 0);
}

TEST_F(EfileFromTheTab, ARefusalIsRecordedButNotSaved)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"), deemedResident());
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    const QByteArray before = apptest::readAll(file);
    fake->enqueue(FakeTaxAuthority::rejected("2", {"Refused"}));
    answerQuestions(false);
    pressOkWhenAsked(true);
    action("actionInternetFiling")->trigger();

    EXPECT_EQ(fake->requestCount(), 1);
    EXPECT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetT1()->fld_ConfirmCode.value, "code=2");
    EXPECT_TRUE(tab->IsChanged());
    EXPECT_EQ(apptest::readAll(file), before);
    EXPECT_FALSE(QFile::exists(runFile("efilelog.txt")));
    EXPECT_EQ(events(HISTORY_FILING_ACCEPTED), 0);
}

TEST_F(EfileFromTheTab, DebugModeKeepsACopyOfTheDocumentOnlyWhileFiling)
{
    shell.config.m_bMODEDEBUG = true;
    const QString file = makeReturn(QStringLiteral("ann.r25"), deemedResident());
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    fake->enqueue(FakeTaxAuthority::confirmed("0", "TN556", "", "Accepted"));
    answerQuestions(true);
    const QString copy = runFile("") + QString(tab->ReturnData()->GetFileNameBase()) + QStringLiteral("_2025.xml");
    bool copyWhileOpen = false;
    QByteArray copied;
    pressOkWhenAsked(true, [&](CNetfileResultDlg*) {
        copyWhileOpen = QFile::exists(copy);
        copied = apptest::readAll(copy);
    });
    action("actionInternetFiling")->trigger();

    EXPECT_TRUE(copyWhileOpen) << copy.toStdString();
    EXPECT_TRUE(copied.startsWith("<t1:T1Return>"));
    EXPECT_FALSE(QFile::exists(copy));
    // Yes to the multiple-year question marks the return that is sent.
    ASSERT_EQ(fake->requestCount(), 1);
    TiXmlDocument doc;
    ASSERT_TRUE(parseXmlDocument(doc, fake->requests().first().body.toStdString()));
    EXPECT_EQ(textOf(doc.RootElement(), "t1:MultipleTaxYearReturnIndicator"), QStringLiteral("1"));
    EXPECT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetT1()->fld_ConfirmCode.value, "TN556");
}

TEST_F(EfileFromTheTab, EachFilingIsReportedToTheSignatureServiceAccountWhenSet)
{
    FakeVelmoraServer velmora(QStringLiteral("preparer@example.test"), QStringLiteral("Vel:pw"));
    ASSERT_TRUE(velmora.start());
    shell.config.m_VelmoraServer = CString(velmora.baseAddress());
    shell.config.m_VelmoraEmail = "preparer@example.test";
    shell.config.m_VelmoraPswd = "Vel:pw";
    shell.config.m_FilingKey = "K7Q2M9X4B8N3R6T1W5Z0Y2PA";
    struct Case {
        bool preference;
        const char* bottom;
        int reports;
    };
    const Case cases[] = {{false, "Check filing log file (0)", 0}, {true, "Check filing log file (0)", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preference);
        shell.config.m_bFilingReport = c.preference;
        Form_Return* tab = open(makeReturn(QStringLiteral("report%1.r25").arg(int(c.preference)),
                                           deemedResident() + QStringList{"--set", "fld_Phone=6135550100"}));
        ASSERT_TRUE(tab);
        fake->enqueue(FakeTaxAuthority::confirmed("0", "TN9", "", "Accepted"));
        answerQuestions(false);
        QString bottom;
        shelltest::whenModalOpens<CNetfileResultDlg>([&bottom](CNetfileResultDlg* d) {
            shelltest::whenModalOpens<DlgFilingResult>([&bottom](DlgFilingResult* r) {
                bottom = shelltest::child<QLabel>(r, QStringLiteral("lblBottom"))->text();
                r->accept();
            });
            shelltest::child<QDialogButtonBox>(d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        tab->NetfileReturn();
        EXPECT_EQ(bottom, QString::fromUtf8(c.bottom));
        EXPECT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetT1()->fld_ConfirmCode.value, "TN9");
        EXPECT_EQ(velmora.requestCount(), c.reports);
    }

    // The accepted return, with the number masked and the account's credentials.
    const QList<FakeVelmoraServer::Call> reports = velmora.callsTo(FakeVelmoraServer::Route::Filing);
    ASSERT_EQ(reports.size(), 1);
    const FakeVelmoraServer::Call& r = reports[0];
    EXPECT_EQ(r.authorization, QStringLiteral("Basic ") + QString::fromLatin1(velmora.basicCredentials()));
    EXPECT_EQ(r.keys(), (QStringList{"licdata", "sw", "func", "form", "msg1", "taxpayer_name", "taxpayer_phone",
                                     "login_type", "filed_at", "tax_year_end", "status", "confirmation_code",
                                     "filing_message"}));
    EXPECT_EQ(r.item("licdata"), QStringLiteral("1*****544"));
    EXPECT_EQ(r.item("func"), QStringLiteral("FLNGRCD"));
    EXPECT_EQ(r.item("form"), QStringLiteral("T1"));
    EXPECT_EQ(r.item("taxpayer_name"), QStringLiteral("Ann Lee"));
    EXPECT_EQ(r.item("taxpayer_phone"), QStringLiteral("6135550100"));
    EXPECT_EQ(r.item("status"), QStringLiteral("30100"));
    EXPECT_EQ(r.item("confirmation_code"), QStringLiteral("TN9"));
    EXPECT_TRUE(r.item("filing_message").startsWith(QStringLiteral("Accepted")));
}
