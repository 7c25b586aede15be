// Auto-fill My Return as a user runs it from the main window: terms, SINs, the fetch through
// the stand-in tax data service and a browser that signs in, the stored list, and the wizard
// that fills the open return. Dialogs are answered by a timer.
#include "../autofillfetch/FetchTestSupport.h"
#include "AFR_Option.h"
#include "CFloatField.h"
#include "DataAFR.h"
#include "DlgFilingTerm.h"
#include "DlgTDDEnterSin.h"
#include "DlgTDDMain.h"
#include "DlgTDDProgressWait.h"
#include "ExternalLinks.h"
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "TddHttpServer.h"
#include "WizardBase.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QHostAddress>
#include <QTcpSocket>
#include "CTaxData_Form.h"
#include <QThread>
#include <QTimer>
#include <memory>

using namespace fetchtest;

namespace {

// Clicks the button once the timer's slot has returned: a modal run started inside the slot
// would keep the timer from firing again.
void later(QAbstractButton* button)
{
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
}

// One delivered item with a T4 slip of 41000 in box 14.
QByteArray t4Item(const QByteArray& identifier)
{
    return "<EFileIndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>" + identifier
           + "</IndividualTaxpayerIdentifier><Slips><T4Slip><EmployerName>North Mill</EmployerName>"
             "<E boxNumber=\"14\">41000</E></T4Slip></Slips></EFileIndividualIncomeTaxDataItem>";
}

// The browser: checks the sign-in address's signature as the tax authority would, then
// calls the listener back with the token of the signed-in session.
struct TestBrowser {
    std::atomic<int> opened{0};
    std::atomic<bool> signatureOk{false};
    QByteArray token = "callback%2Btoken%2Fe2e";
    quint16 port = 0;

    bool open(const QUrl& url)
    {
        ++opened;
        const QString query = url.query(QUrl::FullyEncoded);
        QMap<QString, QString> v;
        for (const QString& p : query.split('&'))
            v[p.section('=', 0, 0)] = p.section('=', 1);
        const QByteArray message = v["spID"].toLatin1() + QUrl::toPercentEncoding(url.host() + url.path())
                                   + v["timestamp"].toLatin1() + v["auth"].toLatin1() + v["lang"].toLatin1()
                                   + QUrl::toPercentEncoding(QUrl::fromPercentEncoding(v["t"].toLatin1()) + v["swtaxyear"]);
        const QByteArray expected = QUrl::toPercentEncoding(
            QMessageAuthenticationCode::hash(message, kKeyOther, QCryptographicHash::Sha256).toBase64());
        signatureOk = expected == v["key"].toLatin1();
        if (!signatureOk)
            return true;
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        if (!s.waitForConnected(3000))
            return true;
        s.write("GET /taxdata?t=" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        s.waitForBytesWritten(3000);
        while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(3000)) {
        }
        return true;
    }
};

class AutoFillFetch : public tabtest::TabFixture {
protected:
    QTemporaryDir m_logs;
    FakeTaxDataService m_service{kKeyOther};
    TestBrowser m_browser;
    std::unique_ptr<QThread> m_browserThread;
    TddHttpServer* m_server = nullptr;
    TddServiceSettings m_settings;

    void SetUp() override
    {
        tabtest::TabFixture::SetUp();
        ASSERT_TRUE(m_service.start());
        QWebClient::setExtraCaCertificates({TestCertificates::shared().ca});
        TddWebService::setPauseScale(1);
        m_settings.serviceHost = m_service.host();
        m_settings.signInHost = QStringLiteral("signin.example.test");
        m_settings.providerCode = "097";
        m_settings.keyOther = kKeyOther;
        m_settings.key095 = kKey095;
        m_settings.logFolder = m_logs.path();
        m_settings.storePath = shell.store.db.Database().databaseName();
        m_settings.fullLog = true;
        m_settings.debug = true;
        m_settings.taxDataService = QStringLiteral("/CertTestDeliveryService");
        m_settings.timeoutMs = 5000;
        m_settings.listenerPort = 0;
        m_server = TddHttpServer::instance(nullptr);
        m_server->configure(m_settings);
        // The opener runs on the GUI thread, where the listener answers: the browser works on
        // a thread of its own.
        formkit::setLinkOpener([this](const QUrl& url) {
            m_browser.port = m_server->port();
            m_browserThread.reset(QThread::create([this, url]() { m_browser.open(url); }));
            m_browserThread->start();
            return true;
        });
    }
    void TearDown() override
    {
        if (m_browserThread)
            m_browserThread->wait();
        m_server->stopWorkers();
        formkit::setLinkOpener(nullptr);
        QWebClient::setExtraCaCertificates({});
        TddWebService::setPauseScale(100);
        tabtest::TabFixture::TearDown();
    }
    QByteArray logs() const
    {
        QByteArray all;
        for (const char* name : {"tddlog.txt", "tddlog2.txt"}) {
            QFile f(m_logs.filePath(QLatin1String(name)));
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }
};

TEST_F(AutoFillFetch, FromTheMainWindowToTheFilledReturn)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("afr.r25"),
                                       tabtest::owingReturn() << QStringLiteral("--set")
                                                              << QStringLiteral("fld_SinNum=%1").arg(QLatin1String(kSin2))));
    ASSERT_NE(tab, nullptr);
    m_service.enqueueStage(FakeTaxDataService::stageOk("stage-token-e2e"));
    m_service.enqueueGet(FakeTaxDataService::getCode("0", "next-token-e2e"));
    m_service.enqueueGet(FakeTaxDataService::delivered(t4Item(sinHash(kSin2)) + t4Item(sinHash("999999998"))));

    // The user's part, one step per modal dialog.
    int mainShown = 0;
    int idleTicks = 0;
    int listedAfterFetch = -1;
    int wizardPages = 0;
    QString finishText;
    QStringList progressTexts;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&]() {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* terms = qobject_cast<DlgFilingTerm*>(w)) {
            terms->findChild<QCheckBox*>(QStringLiteral("fld_bAgree"))->setChecked(true);
            later(terms->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        } else if (auto* sins = qobject_cast<DlgTDDEnterSin*>(w)) {
            sins->sinEdits()[0]->setText(QLatin1String(kSin1));
            sins->sinEdits()[1]->setText(QLatin1String(kSin2));
            sins->sinEdits()[2]->setText(QLatin1String(kSin3));
            QMetaObject::invokeMethod(sins, "accept", Qt::QueuedConnection);
        } else if (auto* progress = qobject_cast<DlgTDDProgressWait*>(w)) {
            if (!progressTexts.contains(progress->shownStatus()))
                progressTexts << progress->shownStatus();
        } else if (auto* wizard = qobject_cast<WizardBase*>(w)) {
            wizardPages = wizard->pageIds().size();
            if (wizard->currentId() == wizard->pageIds().last()) {
                finishText = wizard->buttonText(QWizard::FinishButton);
                later(wizard->button(QWizard::FinishButton));
            } else {
                wizard->next();
            }
        } else if (auto* main = qobject_cast<DlgTDDMain*>(w)) {
            if (mainShown++ == 0) {
                later(main->findChild<QPushButton*>(QStringLiteral("btnNew")));
            } else if (listedAfterFetch < 0 && main->model().rowCount() == 0 && ++idleTicks < 250) {
                // The progress dialog may be hidden before its modal run returns and the
                // list is reloaded: wait for that.
            } else if (listedAfterFetch < 0) {
                listedAfterFetch = main->model().rowCount();
                main->tableView()->selectRow(0);
                later(main->findChild<QPushButton*>(QStringLiteral("btnView")));
            } else {
                // Nothing was applied (the dialog closes itself after an application).
                QMetaObject::invokeMethod(main, "reject", Qt::QueuedConnection);
            }
        }
    });
    driver.start();
    window->findChild<QAction*>(QStringLiteral("actionAuto_Fill_AFR"))->trigger();
    driver.stop();

    // Stage with the three SINs in order, a signed sign-in, one call-back, one "not ready".
    EXPECT_EQ(m_browser.opened, 1);
    EXPECT_TRUE(m_browser.signatureOk);
    const auto requests = m_service.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(FakeTaxDataService::elements(requests[0].body, "Sin"), (QList<QByteArray>{kSin1, kSin2, kSin3}));
    EXPECT_EQ(FakeTaxDataService::element(requests[1].body, "TokenIdentifier"), "callback+token/e2e");
    EXPECT_EQ(FakeTaxDataService::element(requests[2].body, "TokenIdentifier"), "next-token-e2e");
    EXPECT_EQ(m_service.badDigests(), 0);
    EXPECT_TRUE(progressTexts.contains(QStringLiteral("1 record(s) saved into tax data locally (1001).")))
        << progressTexts.join('|').toStdString();
    // The list was reloaded with the one stored delivery; the wizard had three pages.
    EXPECT_EQ(listedAfterFetch, 1);
    EXPECT_EQ(wizardPages, 3);
    EXPECT_EQ(finishText, QStringLiteral("Auto-fill My Return"));
    for (const TestMessages::Entry& e : TestMessages::seen())
        EXPECT_NE(QString(e.text), QStringLiteral("No record is found at the CRA system, please try later!"));

    // The return now holds the delivered T4, marked as auto-filled.
    IndividualTaxData* person = tab->ReturnData()->GetCurrentTaxData();
    int t4 = 0;
    for (const TaxFormEntry* e : person->slips()) {
        if (e->nType != 1)
            continue;
        ++t4;
        EXPECT_TRUE(e->pForm->flags() & 1);
        auto* box14 = dynamic_cast<CFloatField*>(e->pForm->findField("box_14"));
        ASSERT_NE(box14, nullptr);
        EXPECT_DOUBLE_EQ(box14->value, 41000.0);
    }
    EXPECT_EQ(t4, 1);

    // Nothing secret in the logs.
    const QByteArray text = logs();
    EXPECT_FALSE(text.isEmpty());
    for (const char* secret : {kSin1, kSin2, kSin3, kKeyOther, "stage-token-e2e", "next-token-e2e", "callback"})
        EXPECT_FALSE(text.contains(secret)) << secret;
    for (const FakeHttpsServer::Request& r : requests)
        for (const char* name : {"Password", "Nonce"})
            EXPECT_FALSE(text.contains(FakeTaxDataService::element(r.body, name))) << name;
}

// A failure ends the progress dialog with the error text.
TEST_F(AutoFillFetch, AStageFaultEndsTheDialogWithItsText)
{
    m_service.enqueueStage(FakeTaxDataService::fault("Server busy"));
    std::list<std::string> sins{kSin1};
    DlgTDDProgressWait progress(1, &sins, window.get());
    QString shown, detail;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&]() {
        if (progress.shownStatus() == QLatin1String(DlgTDDProgressWait::kFailedText)) {
            shown = progress.shownStatus();
            detail = progress.failureDetail();
        }
    });
    watch.start();
    progress.exec();
    EXPECT_EQ(shown, QLatin1String(DlgTDDProgressWait::kFailedText));
    EXPECT_EQ(detail, TddFailureText(kTddFailStage));
    EXPECT_LT(progress.recordCount(), 1);
    EXPECT_EQ(m_browser.opened, 0);
    EXPECT_FALSE(m_server->isRunning());
}

TEST_F(AutoFillFetch, ASinMismatchShowsTheDataPageAlone)
{
    // A stored delivery of another taxpayer: view only.
    QSqlQuery q(shell.store.db.Database());
    ASSERT_TRUE(q.exec(QStringLiteral("insert into tb_taxpayers (name, sin) values ('', '%1')").arg(QLatin1String(kSin3))));
    const int uid = q.lastInsertId().toInt();
    ASSERT_TRUE(q.exec(QStringLiteral("insert into tb_taxdata (uid, create_time, data1, html1, taxyear) values "
                                      "(%1, '2026-03-02T10:30:00', '<x/>', '<p>report</p>', 2025)")
                           .arg(uid)));
    DlgTDDMain main(1, &shell.store.db.Database(), CString(kSin2), nullptr, window.get());
    int pages = -1;
    QString finish;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&]() {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* wizard = qobject_cast<WizardBase*>(w)) {
            pages = wizard->pageIds().size();
            finish = wizard->buttonText(QWizard::FinishButton);
            later(wizard->button(QWizard::FinishButton));
        } else if (w == &main) {
            if (pages < 0) {
                main.tableView()->selectRow(0);
                later(main.findChild<QPushButton*>(QStringLiteral("btnView")));
            } else {
                main.reject();
            }
        }
    });
    driver.start();
    main.exec();
    EXPECT_EQ(pages, 1);
    EXPECT_NE(finish, QStringLiteral("Auto-fill My Return"));
    EXPECT_EQ(main.model().rowCount(), 1);
}

TEST_F(AutoFillFetch, AnInvalidSinKeepsTheDialogOpen)
{
    std::list<std::string> sins;
    DlgTDDEnterSin dialog(&sins, window.get());
    dialog.sinEdits()[0]->setText(QLatin1String(kSin1));
    dialog.sinEdits()[2]->setText(QLatin1String(kSin2));
    dialog.sinEdits()[4]->setText(QStringLiteral("123456789"));
    TestMessages::clear();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(QString(TestMessages::seen()[0].text), QStringLiteral("The S.I.N (123456789) entered is invalid!"));
    EXPECT_EQ(sins, (std::list<std::string>{kSin1, kSin2}));
    dialog.sinEdits()[4]->clear();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(sins, (std::list<std::string>{kSin1, kSin2}));
}

TEST(AutoFillOptions, FreshOptionPageAndSelectOnly)
{
    DataAFR fresh;
    for (int kind = 0; kind <= 30; ++kind)
        EXPECT_FALSE(fresh.IsSlipSelected(kind)) << kind;
    EXPECT_FALSE(fresh.IsTuitionSelected() || fresh.IsInstalmentSelected() || fresh.IsRRSPLimitSelected()
                 || fresh.IsRRSPContributionSelected() || fresh.IsHBPLLPSelected());

    DataAFR options;
    WizardBase wizard(nullptr, QStringLiteral("Auto-fill My Return"));
    auto* page = new AFR_Option(&options, &wizard);
    wizard.addPage(page);
    wizard.initUI(740, 600);
    // After the option page: "Select all", every predicate true, kinds without a box too.
    EXPECT_TRUE(page->findChild<QRadioButton*>(QStringLiteral("fld_iFillOption_0"))->isChecked());
    for (int kind : {1, 13, 19, 20, 24, 99})
        EXPECT_TRUE(options.IsSlipSelected(kind)) << kind;
    EXPECT_TRUE(options.IsTuitionSelected() && options.IsInstalmentSelected() && options.IsRRSPLimitSelected()
                && options.IsRRSPContributionSelected() && options.IsHBPLLPSelected());

    // "Select only" with T5013, T5008 and T4RSP ticked.
    page->findChild<QRadioButton*>(QStringLiteral("fld_iFillOption_1"))->click();
    for (const char* name : {"fld_bT5013", "fld_bT5008", "fld_bT4RSP"})
        page->findChild<QCheckBox*>(QLatin1String(name))->setChecked(true);
    EXPECT_TRUE(page->validatePage());
    EXPECT_EQ(options.fld_iFillOption.value, 1);
    EXPECT_TRUE(options.IsSlipSelected(13));
    EXPECT_TRUE(options.IsSlipSelected(19));
    EXPECT_TRUE(options.IsSlipSelected(4));
    EXPECT_FALSE(options.IsSlipSelected(1));
    EXPECT_FALSE(options.IsSlipSelected(20));
    EXPECT_FALSE(options.IsRRSPContributionSelected());
    // No choice at all: Finish is refused.
    QButtonGroup* group = page->findChild<QRadioButton*>(QStringLiteral("fld_iFillOption_0"))->group();
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    EXPECT_FALSE(page->validatePage());
}

} // namespace
