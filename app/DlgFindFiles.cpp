#include "DlgFindFiles.h"
#include "AppMessages.h"
#include "MainWindow.h"
#include "ThreadFindFiles.h"
#include "ui_DlgFindFiles.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTextStream>

namespace {
// The options' ids in the button group.
constexpr int kLastYear = 0, kCurrentYear = 1, kPriorYears = 2;

bool isPseudoFileSystem(const QByteArray& type)
{
    // Kernel and memory file systems, and the read-only images of packaged programs.
    static const QList<QByteArray> pseudo{"proc",     "sysfs",   "devtmpfs",   "devpts",    "tmpfs",  "cgroup",
                                          "cgroup2",  "securityfs", "debugfs", "tracefs",   "configfs", "pstore",
                                          "bpf",      "mqueue",  "hugetlbfs",  "autofs",    "fusectl", "binfmt_misc",
                                          "efivarfs", "nsfs",    "ramfs",      "rpc_pipefs", "squashfs"};
    return pseudo.contains(type);
}
} // namespace

DlgFindFiles::DlgFindFiles(const QString& title, const QString& resultsFile, MainWindow* parent)
    : QDialog(parent), ui(new Ui::DlgFindFiles), m_pMainWindow(parent), m_pResults(new QStandardItemModel(0, 1, this)),
      m_strResultsFile(resultsFile)
{
    ui->setupUi(this);
    setWindowTitle(title);
    ui->grpSearchOption->setId(ui->radLastYear, kLastYear);
    ui->grpSearchOption->setId(ui->radCurYear, kCurrentYear);
    ui->grpSearchOption->setId(ui->radPriorYears, kPriorYears);
    LoadResults();
    ui->listView->setModel(m_pResults);
    connect(ui->btnClose, &QAbstractButton::clicked, this, &DlgFindFiles::on_btnClose);
    connect(ui->btnOpen, &QAbstractButton::clicked, this, &DlgFindFiles::on_btnOpenReturn);
    connect(ui->btnClear, &QAbstractButton::clicked, this, &DlgFindFiles::on_btnClearResult);
}

DlgFindFiles::~DlgFindFiles()
{
    StopAndWait();
    delete ui;
}

QStringList DlgFindFiles::SearchFolders(const QString& dataParent, const QString& documents, const QString& home,
                                        const QStringList& driveRoots)
{
    const QDir p(dataParent), d(documents);
    QStringList folders{p.filePath(QStringLiteral("brindlewharf_2022n")),
                        p.filePath(QStringLiteral("brindlewharf_2022e")),
                        d.filePath(QStringLiteral("brindlewharf/2024")),
                        d.filePath(QStringLiteral("brindlewharf-efile/2024")),
                        d.filePath(QStringLiteral("brindlewharf/2025")),
                        d.filePath(QStringLiteral("brindlewharf-efile/2025")),
                        home,
                        dataParent};
    return folders + driveRoots;
}

QStringList DlgFindFiles::DriveRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !isPseudoFileSystem(volume.fileSystemType()))
            roots << volume.rootPath();
    return roots;
}

QStringList DlgFindFiles::ExtensionsOf(int option)
{
    switch (option) {
    case kLastYear: return {QStringLiteral("r24")};
    case kCurrentYear: return {QStringLiteral("r25")};
    case kPriorYears: return {QStringLiteral("r23"), QStringLiteral("r22"), QStringLiteral("r21")};
    default: return {};
    }
}

QStringList DlgFindFiles::NextSearchFolders() const
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return SearchFolders(QFileInfo(data).absolutePath(),
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                         QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
                         m_nFinishedSearches == 1 ? DriveRoots() : QStringList());
}

bool DlgFindFiles::CheckIdle()
{
    if (!m_pSearchThread)
        return true;
    AppMsgInformation(tr("Please stop the search process first"), this);
    return false;
}

void DlgFindFiles::on_btnSearch_clicked()
{
    if (m_pSearchThread)
        return;
    const QStringList extensions = ExtensionsOf(ui->grpSearchOption->checkedId());
    if (extensions.isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), tr("Please choose search file option first!"), QMessageBox::Ok);
        return;
    }
    m_pSearchThread = new ThreadFindFiles(this);
    connect(m_pSearchThread, &ThreadFindFiles::fileFound, this, &DlgFindFiles::onFileFound, Qt::QueuedConnection);
    connect(m_pSearchThread, &ThreadFindFiles::statusChanged, this, &DlgFindFiles::onStatusChanged,
            Qt::QueuedConnection);
    connect(m_pSearchThread, &MyWorkerThread::progressChanged, this, &DlgFindFiles::onProgressChanged,
            Qt::QueuedConnection);
    connect(m_pSearchThread, &QThread::finished, this, &DlgFindFiles::onThreadFinished, Qt::QueuedConnection);
    m_pSearchThread->SetSearchLists(NextSearchFolders(), extensions);
    m_pSearchThread->start();
}

void DlgFindFiles::on_btnStop_clicked()
{
    if (m_pSearchThread)
        m_pSearchThread->cancel();
}

void DlgFindFiles::on_btnOpenReturn()
{
    if (!CheckIdle())
        return;
    const QModelIndex index = ui->listView->currentIndex();
    if (!index.isValid())
        return;
    const QString path = m_pResults->item(index.row())->text();
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable() || !QFile(path).open(QIODevice::ReadOnly)) {
        AppMsgInformation(tr("cannot read this file"), this);
        return;
    }
    if (m_pMainWindow) {
        if (file.suffix().compare(QLatin1String("r25"), Qt::CaseInsensitive) == 0)
            m_pMainWindow->OpenReturnFile(path);
        else
            m_pMainWindow->ImportPriorYearFile(path);
    }
    reject();
}

void DlgFindFiles::on_btnClose()
{
    if (m_pSearchThread)
        m_pSearchThread->cancel();
    reject();
}

void DlgFindFiles::on_btnClearResult()
{
    if (CheckIdle())
        m_pResults->removeRows(0, m_pResults->rowCount());
}

void DlgFindFiles::onProgressChanged(int nSeconds)
{
    ui->lblSearching->setText(QStringLiteral("(%2 seconds) %1").arg(m_strStatus).arg(nSeconds));
}

void DlgFindFiles::onFileFound(const QString& path) { m_pResults->appendRow(new QStandardItem(path)); }

void DlgFindFiles::onStatusChanged(const QString& text) { m_strStatus = text; }

void DlgFindFiles::onThreadFinished()
{
    if (!m_pSearchThread)
        return;
    m_pSearchThread->wait();  // its run has returned; let the thread itself end too
    m_strStatus = QStringLiteral("search stopped");
    ui->lblSearching->setText(m_strStatus);
    m_pSearchThread = nullptr;  // a child of the dialog: it goes with it
    SaveResults();
    ++m_nFinishedSearches;
}

void DlgFindFiles::StopAndWait()
{
    if (!m_pSearchThread)
        return;
    m_pSearchThread->cancel();
    m_pSearchThread->wait();
    // The finds and the end report already posted to the dialog, in order.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    onThreadFinished();
}

void DlgFindFiles::done(int result)
{
    // Escape, the close box, Close and Open all end here.
    StopAndWait();
    QDialog::done(result);
}

void DlgFindFiles::LoadResults()
{
    QFile file(m_strResultsFile);
    WaitCursor wait;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.size() > 3)
            m_pResults->appendRow(new QStandardItem(line));
    }
}

void DlgFindFiles::SaveResults()
{
    if (m_pResults->rowCount() == 0)
        return;
    WaitCursor wait;
    QFile file(m_strResultsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    for (int row = 0; row < m_pResults->rowCount(); ++row)
        out << m_pResults->item(row)->text() << "\n";
}
