#include "TabWndApp.h"
#include "AppLogFiles.h"
#include "CBasicEvent.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "FormkitClock.h"
#include "FormkitFolders.h"
#include "FormkitMessages.h"
#include "PrivateFile.h"
#include "UserSettingsStore.h"
#include "WebServiceSettings.h"
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

quint8 g_nEditionCode = 0;
QString AppTitle;

namespace {
TabWndApp* g_app = nullptr;

QString joined(const QString& a, const QString& sep, const QString& b) { return a + sep + b; }
} // namespace

TabWndApp::TabWndApp(int& argc, char** argv) : QApplication(argc, argv)
{
    g_nEditionCode = 1;
    AppTitle = gMsgGetTitle();
}

TabWndApp::~TabWndApp()
{
    if (m_bSaveOnExit && m_dbManager.IsOpen())
        SaveSettings();
    m_dbManager.Close();
    delete m_pMainWidget.data();
    if (g_app == this)
        g_app = nullptr;
}

void TabWndApp::SetBatchMode(bool on)
{
    m_bBatchMode = on;
    if (on)
        m_bSaveOnExit = false;
}

int TabWndApp::InitApp()
{
    CFloatField::p_for_corvantis = false;
    CStringField::setLargeSizeSerializeOption(65942, 512);
    m_strSeparator = QString(QDir::separator());
    const QString sep = m_strSeparator;
    m_strAppFolder = QCoreApplication::applicationDirPath();
    m_strDocFolder = QDir::homePath();

    const QString folderName = (QStringLiteral("brindlewharf") + QStringLiteral("_special_efile")).toLower();
    const QString docs = joined(joined(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), sep, folderName),
                                sep, QStringLiteral("2025"));
    m_strDocFolder = docs;
    QString report = QStringLiteral("Doc path : ") + docs;

    // The per-user folders hold the store, the logs and the key file: the user's alone.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    m_strDataFolder = data;
    MakePrivateFolder(data);
    report += QStringLiteral("\nAppLocal Version path: ") + data;
    const QString run = joined(data, sep, QStringLiteral("run"));
    m_strRunFolder = run;
    MakePrivateFolder(run);
    const QString sys = joined(data, sep, QStringLiteral("._sys"));
    m_strSysFolder = sys;
    MakePrivateFolder(sys);
    m_secrets.setKeyFilePath(data + QStringLiteral("/userkey.bin"));

    m_strLogPath = joined(run, sep, QStringLiteral("log2025.txt"));
    CreateLogFile();
    WriteLog("Only one instance of brindlewharf can run");

    m_strDbPath = sys;
    report += QStringLiteral(" \ndb path : ") + sys;
    QString dbPath = sys;
    InitDatabase(dbPath);
    m_strDbPath = dbPath;
    if (!m_dbManager.IsOpen()) {
        m_bSaveOnExit = false;
        ShowStoreError(QStringLiteral("Program cannot read/write config file %1.").arg(dbPath));
        return 101;
    }
    WriteLog("check 70");

    m_rcScreens = QRect();
    for (QScreen* screen : QGuiApplication::screens())
        m_rcScreens = m_rcScreens.united(screen->geometry());

    makeFolderExists(docs);
    m_config.SetDefaultFolders(m_strAppFolder, m_strDocFolder);
    WriteLog("check 80");

    m_config.readConfigFile(joined(run, sep, QStringLiteral("gr_path.ini")).toUtf8().constData());
    m_config.readConfigFile(joined(m_strAppFolder, sep, QStringLiteral("gr_path.ini")).toUtf8().constData());
    m_config.SetServiceDefaults();
    QString webProblem;
    if (ApplyWebServiceSettings(m_config, &webProblem) != 0)
        WriteLog(webProblem);
    LoadSettings();
    if (m_config.m_bMODEDEBUG)
        AppTitle += QStringLiteral(" - Testing");

    WriteLog(report);
    makeFolderExists(m_config.m_RetPath);
    WriteLog("check 90");
    WriteLog("check 120");
    WriteLog("check 130");

    // Names only: the values of these settings are secrets of the installation.
    const QStringList missing = m_config.MissingDeploymentSettings();
    if (!missing.isEmpty())
        qInfo().noquote() << QStringLiteral("settings of this installation not configured: ") + missing.join(QStringLiteral(", "));
    return 0;
}

void TabWndApp::ShowStoreError(const QString& text)
{
    // Where messages are answered without a box (batch, no display), so is this one.
    if (m_bBatchMode || hasMessageAnswerer()) {
        gMsgCritical(text);
        return;
    }
    QMessageBox::critical(nullptr, QCoreApplication::translate("TabWndApp", "Error"), text, QMessageBox::Ok);
}

int TabWndApp::InitDatabase(QString& path)
{
    m_dbManager.Open(path);
    if (!m_dbManager.IsOpen())
        return 99;
    QSqlDatabase& db = m_dbManager.Database();
    if (CountHistoryEvents(db, HISTORY_FIRST_START) == 0) {
        const unsigned long long now = static_cast<unsigned long long>(FormkitClock::currentDateTime().toSecsSinceEpoch());
        SaveHistoryEvent(db, 0, HISTORY_FIRST_START, QString::asprintf("%llu", now), true, true, true);
    }
    m_dbManager.RemoveMissingReturnFiles();
    return 0;
}

bool TabWndApp::AllowSecondInstance() const { return m_config.m_bAllow2nd; }

QRect TabWndApp::GetSavedWindowRect() const
{
    const CT1AppConfig& c = m_config;
    return QRect(QPoint(c.m_nLeftX, c.m_nLeftY), QPoint(c.m_nLeftX + c.m_nWidth - 1, c.m_nLeftY + c.m_nHeight - 1));
}

int TabWndApp::CreateLogFile()
{
    if (StartLogFile(m_strLogPath))
        return 0;
    gMsgInformation("File folder is read only, please adjust security settings to allow program write access!");
    return 1;
}

void TabWndApp::WriteLog(const CString& message)
{
    if (m_strLogPath.IsEmpty())
        return;
    AppendLogLine(m_strLogPath, message);
}

void TabWndApp::GetEfileLogPath(QString& path, int resultFlag) const
{
    path = QString(m_strRunFolder) + (resultFlag ? QStringLiteral("/efileresult.txt") : QStringLiteral("/efilelog.txt"));
}

int TabWndApp::WriteEfileLog(const QString& name, const QString& result, const QString& confirmation,
                             const QString& message)
{
    QString path;
    GetEfileLogPath(path, 0);
    AppendEfileRecord(path, name, result, confirmation, message);
    return 0;
}

void TabWndApp::GetLogFilePath(CString& path, int kind) const
{
    static const char* const names[] = {"tddlog.txt", "tddlog2.txt", "findfiles.csv"};
    QString p = QString(m_strRunFolder) + m_strSeparator;
    if (kind >= 0 && kind <= 2)
        p += QLatin1String(names[kind]);
    path = QDir::toNativeSeparators(p);
}

int TabWndApp::LoadSettings()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect primaryRect = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
    UserSettingsStore store(m_dbManager, m_config, m_secrets);
    return store.Load(m_rcScreens, primaryRect, m_strLastOpenPath, m_strLastImportPath);
}

int TabWndApp::SavePreferences()
{
    UserSettingsStore store(m_dbManager, m_config, m_secrets);
    return store.SavePreferences();
}

int TabWndApp::SaveSettings()
{
    UserSettingsStore store(m_dbManager, m_config, m_secrets);
    QRect geometry;
    if (m_pMainWidget)
        geometry = m_pMainWidget->geometry();
    return store.SaveClosing(m_strLastOpenPath, m_strLastImportPath, m_pMainWidget ? &geometry : nullptr);
}

bool TabWndApp::OpenDatabase(QSqlDatabase& db)
{
    db.setDatabaseName(m_strDbPath);
    return db.open();
}

ReturnFileEntriesModel* TabWndApp::FilterRecentFiles(const QString& filter)
{
    m_dbManager.LoadRecentFiles(m_recentFiles, filter);
    return &m_recentFiles;
}

void TabWndApp::UpdateRecentFile(const QString& name1, const QString& name2, const QString& path)
{
    m_dbManager.SaveRecentFile(name1, name2, path);
}

void TabWndApp::DeleteRecentFile(int row, bool deleteFile)
{
    const QString path = m_recentFiles.GetFilePathAt(row);
    if (deleteFile && !path.isEmpty())
        QFile::remove(path);
    m_dbManager.DeleteRecentFileByPath(path.toUtf8().constData());
    m_recentFiles.RemoveRow(row);
}

TabWndApp* CreateTabWndApp(int& argc, char** argv)
{
    if (!g_app)
        g_app = new TabWndApp(argc, argv);
    return g_app;
}

TabWndApp* GetTabWndApp() { return g_app; }

QWidget* GetMainWidget() { return g_app ? g_app->MainWidget() : nullptr; }

void CloseDatabase(QSqlDatabase& db) { db.close(); }
