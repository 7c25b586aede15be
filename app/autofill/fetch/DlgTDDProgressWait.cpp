#include "DlgTDDProgressWait.h"
#include "FormkitCsv.h"
#include "TddHttpServer.h"
#include "ui_DlgTDDProgressWait.h"
#include <QMutexLocker>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

DlgTDDProgressWait::DlgTDDProgressWait(int kind, std::list<std::string>* sinList, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgTDDProgressWait), m_timer(new QTimer(this)), m_sinList(sinList),
      m_kind(static_cast<short>(kind))
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Auto-fill My Return Progress"));
    m_timer->setInterval(qMax(10, TddWebService::pauseMs(1000)));
    connect(m_timer, &QTimer::timeout, this, &DlgTDDProgressWait::timerTimeout);
    m_timer->start();
}

DlgTDDProgressWait::~DlgTDDProgressWait()
{
    // However the dialog ends, nothing reaches it afterwards.
    if (m_server && m_server->client().progressSink() == this)
        m_server->setProgressDialog(nullptr);
    delete ui;
}

void DlgTDDProgressWait::setStatus(int code, int detail)
{
    QMutexLocker locker(&m_lock);
    m_step = code;
    m_detail = detail;
    if (code == 10) {
        m_statusText = QStringLiteral("Start to token request ...");
    } else if (code == 20) {
        m_statusText = QStringLiteral("You are about to be redirected to CRA secure server to authorize Auto-fill My Return ...");
    } else if (code == 50) {
        m_statusText = QStringLiteral("Start to receive data ...");
    } else if (code == 99) {
        m_statusText = QStringLiteral("%1 record(s) saved into tax data locally (%2).").arg(qMax(0, detail - 1000)).arg(detail);
    } else if (code == 1000) {
        m_statusText = detail == 100 ? QStringLiteral("initial web service handshake failed, code = %1").arg(detail)
                                     : QStringLiteral("some error occured, code = %1").arg(detail);
    } else if (code > 100) {
        m_statusText = QStringLiteral("some unpected error occured, code = %1 - %2.").arg(code).arg(detail);
    }
}

std::list<std::string> DlgTDDProgressWait::sinList() const
{
    return m_sinList ? *m_sinList : std::list<std::string>();
}

void DlgTDDProgressWait::setRecordCount(int count)
{
    QMutexLocker locker(&m_lock);
    m_recordCount = count;
}

int DlgTDDProgressWait::recordCount() const
{
    QMutexLocker locker(&m_lock);
    return m_recordCount;
}

int DlgTDDProgressWait::step() const
{
    QMutexLocker locker(&m_lock);
    return m_step;
}

QString DlgTDDProgressWait::statusText() const
{
    QMutexLocker locker(&m_lock);
    return m_statusText;
}

QString DlgTDDProgressWait::shownStatus() const
{
    return ui->lblStatus->text();
}

QString DlgTDDProgressWait::failureDetail() const
{
    return ui->lblDetail2->text();
}

void DlgTDDProgressWait::fail(int detail)
{
    setStatus(1000, detail);
}

void DlgTDDProgressWait::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(step());
    ui->progressBar->setTextVisible(true);
    ui->progressBar->setFormat(QStringLiteral("Loading..."));
    ui->progressBar->setAlignment(Qt::AlignCenter);

    m_server = TddHttpServer::instance(this);
    TddWebService& client = m_server->client();
    client.setTaxYearAndKind("2025", m_kind);
    const TddServiceSettings& settings = client.settings();
    if (!settings.savedAnswerFile.isEmpty()) {
        // A saved answer of the service: parsed here, no listener, no thread, no network.
        std::string text;
        const int n = loadFileToString(settings.savedAnswerFile, text) ? client.parseTaxData(nullptr, text) : -2;
        setRecordCount(n);
        return;
    }
    if (client.isBusy()) {
        fail(kTddFailBusy);
        return;
    }
    // The listener listens before the browser can call back.
    if (!m_server->isRunning() && m_server->startServer(settings.listenerPort) != 0) {
        fail(kTddFailListener);
        return;
    }
    if (!m_server->startWebAuthorisation())
        fail(kTddFailBusy);
}

void DlgTDDProgressWait::finishLater(int result)
{
    // The closing pause runs on a timer, so the dialog keeps painting meanwhile.
    m_ending = true;
    QPointer<DlgTDDProgressWait> self(this);
    QTimer::singleShot(TddWebService::pauseMs(3000), this, [self, result]() {
        if (self)
            self->done(result);
    });
}

void DlgTDDProgressWait::timerTimeout()
{
    int current, detail;
    QString text;
    {
        QMutexLocker locker(&m_lock);
        current = m_step;
        detail = m_detail;
        text = m_statusText;
    }
    if (current == m_shownStep || m_ending)
        return;
    m_shownStep = current;
    if (current > 98) {
        if (current == 99) {
            {
                QMutexLocker locker(&m_lock);
                m_step = 100;
            }
            ui->lblStatus->setText(text);
            return;
        }
        m_timer->stop();
        if (m_server)
            m_server->stopIfRunning();
        if (current != 100) {
            ui->lblStatus->setText(QString::fromLatin1(kFailedText));
            ui->lblDetail2->setText(TddFailureText(detail));
            finishLater(QDialog::Rejected);
        } else {
            finishLater(QDialog::Accepted);
        }
        return;
    }
    ui->progressBar->setValue(current);
    ui->lblStatus->setText(text);
}

void DlgTDDProgressWait::done(int result)
{
    m_timer->stop();
    if (m_server) {
        m_server->stopIfRunning();
        if (m_server->client().progressSink() == this) {
            // A worker still running stops early and reports nowhere.
            m_server->client().requestStop();
            m_server->setProgressDialog(nullptr);
        }
    }
    QDialog::done(result);
}
