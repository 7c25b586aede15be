#pragma once
#include "CString.h"
#include "ProductWebConfig.h"
#include <QString>
#include <memory>

class CSqliteDBManager;
class CT1AppConfig;
class ReturnFileEntriesModel;
class SecretProtector;
class TabWndApp;

// What the main window, the start page and the preferences take from the application
// object: the settings with their store, the recent return files and the folders. Built
// from the application object in the program and from a temporary store in tests, so both
// run the same code.
class ShellContext {
public:
    ShellContext(CT1AppConfig& config, CSqliteDBManager& store, SecretProtector& secrets,
                 ReturnFileEntriesModel& recentFiles);
    ShellContext(const ShellContext&) = delete;
    ShellContext& operator=(const ShellContext&) = delete;

    // The application object's parts, with the web settings read from its folders.
    static std::unique_ptr<ShellContext> FromApp(TabWndApp& app);

    CT1AppConfig& Config() { return m_config; }
    CSqliteDBManager& Store() { return m_store; }
    ReturnFileEntriesModel& RecentFiles() { return m_recentFiles; }
    ProductWebConfig& Web() { return m_web; }
    const ProductWebConfig& Web() const { return m_web; }

    void SetRunFolder(const QString& folder) { m_runFolder = folder; }
    const QString& RunFolder() const { return m_runFolder; }
    // The application's local data folder, always writable for the user.
    void SetDataFolder(const QString& folder) { m_dataFolder = folder; }
    const QString& DataFolder() const { return m_dataFolder; }
    // Whether the client letter template was fetched in this run (whatever the outcome).
    void SetClientLetterFetched(bool fetched) { m_clientLetterFetched = fetched; }
    bool ClientLetterFetched() const { return m_clientLetterFetched; }

    // Stores the preference settings (passwords protected); 0 when done.
    int SavePreferences();
    // Reloads the recent files whose taxpayer or spouse name holds filter.
    ReturnFileEntriesModel* FilterRecentFiles(const QString& filter);
    // Forgets the row's file (every stored row of its path) and, when asked, deletes it.
    void DeleteRecentFile(int row, bool deleteFile);

private:
    CT1AppConfig& m_config;
    CSqliteDBManager& m_store;
    SecretProtector& m_secrets;
    ReturnFileEntriesModel& m_recentFiles;
    ProductWebConfig m_web;
    QString m_runFolder;
    QString m_dataFolder;
    bool m_clientLetterFetched = false;
};
