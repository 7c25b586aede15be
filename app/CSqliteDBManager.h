#pragma once
#include "CString.h"
#include <QSqlDatabase>
#include <QString>

class ReturnFileEntriesModel;

// The local store: one SQLite file with the settings, taxpayers, fetched data, event
// history and recent return files. Every value reaches SQL as a bound parameter.
class CSqliteDBManager {
public:
    CSqliteDBManager();
    virtual ~CSqliteDBManager();
    CSqliteDBManager(const CSqliteDBManager&) = delete;
    CSqliteDBManager& operator=(const CSqliteDBManager&) = delete;

    static QString GetDatabaseFileName();

    // folder in: the store's folder; out: the store file's full native path.
    // 0 open, 103 the file could not be opened, 99 a failure escaped from the SQL layer.
    int Open(QString& folder);
    int Close();
    bool IsOpen() const { return m_bOpen; }
    // The store connection, for the operations that take it (event history).
    QSqlDatabase& Database() { return m_db; }
    const QString& ConnectionName() const { return m_connectionName; }

    bool TableExists(const char* table);

    // Settings: the row id read (1 or more), 0 when the name has no row, -100 on failure.
    int GetConfigString(const char* name, CString& value, int pathFlag);
    int GetConfigInt(const char* name, int& value);
    int GetConfigBool(const char* name, bool& value);
    int SaveConfigString(const char* name, const QString& value, int pathFlag);
    int SaveConfigInt(const char* name, int value);
    int SaveConfigBool(const char* name, bool value);

    // Recent return files.
    int InsertRecentFile(const char* name1, const char* name2, const char* path);
    int FindRecentFileId(const QString& path);
    int SaveRecentFile(const QString& name1, const QString& name2, const QString& path);
    int DeleteRecentFileByPath(const char* path);
    int DeleteRecentFileById(int id);
    int LoadRecentFiles(ReturnFileEntriesModel& model, const QString& filter);
    int RemoveMissingReturnFiles();

private:
    int OpenImpl(const QString& path);
    void ReleaseConnection();

    QSqlDatabase m_db;
    QString m_connectionName;
    bool m_bOpen = false;
};
