#pragma once
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "ReturnFileEntriesModel.h"
#include "SecretProtector.h"
#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QSqlDatabase>

// The application object: folders, log, path configuration with the user settings, the
// local store and the recent return files. One per process, reached through GetTabWndApp.
class TabWndApp : public QApplication {
public:
    TabWndApp(int& argc, char** argv);
    ~TabWndApp() override;

    // 0 when started; 101 when the local store cannot be opened.
    int InitApp();
    // path in: the store's folder; out: the store file. 0, or 99 when the store is not open.
    int InitDatabase(QString& path);
    bool AllowSecondInstance() const;
    QRect GetSavedWindowRect() const;

    // Logs in the run folder.
    int CreateLogFile();
    void WriteLog(const CString& message);
    void GetEfileLogPath(QString& path, int resultFlag) const;
    int WriteEfileLog(const QString& name, const QString& result, const QString& confirmation, const QString& message);
    void GetLogFilePath(CString& path, int kind) const;

    // User settings.
    int LoadSettings();
    int SavePreferences();
    int SaveSettings();

    // A connection of another thread, added by the caller under its own name.
    bool OpenDatabase(QSqlDatabase& db);

    // Recent return files.
    ReturnFileEntriesModel* FilterRecentFiles(const QString& filter);
    void UpdateRecentFile(const QString& name1, const QString& name2, const QString& path);
    void DeleteRecentFile(int row, bool deleteFile);

    // A batch run answers every message without a dialog and stores no closing settings.
    void SetBatchMode(bool on);
    bool IsBatchMode() const { return m_bBatchMode; }
    // Set when start-up did not finish: nothing is stored when the object goes.
    void SetSaveOnExit(bool on) { m_bSaveOnExit = on; }
    // The main window; the application object deletes it after storing the closing settings.
    void SetMainWidget(QWidget* widget) { m_pMainWidget = widget; }
    QWidget* MainWidget() const { return m_pMainWidget; }
    SecretProtector& Secrets() { return m_secrets; }

    CString m_strLogPath;
    QRect m_rcScreens;
    ReturnFileEntriesModel m_recentFiles;
    CT1AppConfig m_config;
    QPointer<QWidget> m_pMainWidget;
    QString m_strSeparator;
    CString m_strAppFolder;
    CString m_strDocFolder;
    CString m_strDataFolder;
    CString m_strRunFolder;
    CString m_strSysFolder;
    CString m_strLastOpenPath;
    CString m_strLastImportPath;
    CSqliteDBManager m_dbManager;
    CString m_strDbPath;

private:
    void ShowStoreError(const QString& text);

    SecretProtector m_secrets;
    bool m_bBatchMode = false;
    bool m_bSaveOnExit = true;
};

// The edition code handed to the message functions and the return file: 1 in this program.
extern quint8 g_nEditionCode;
// The program's title; " - Testing" is appended in debug mode.
extern QString AppTitle;

TabWndApp* CreateTabWndApp(int& argc, char** argv);
TabWndApp* GetTabWndApp();
QWidget* GetMainWidget();
void CloseDatabase(QSqlDatabase& db);
