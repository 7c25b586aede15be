#pragma once
#include "CString.h"
#include <QRect>

class CSqliteDBManager;
class CT1AppConfig;
class SecretProtector;

// Loads and stores the user settings between the local store and their in-memory values.
// Passwords reach the store only protected; a clear value stored by an earlier version is
// still read and is stored protected by the next save.
class UserSettingsStore {
public:
    UserSettingsStore(CSqliteDBManager& db, CT1AppConfig& config, SecretProtector& secrets);

    // screenBounds: the union of all screens; primaryScreen: the primary screen's geometry.
    int Load(const QRect& screenBounds, const QRect& primaryScreen, CString& lastOpenPath, CString& lastImportPath);
    int SavePreferences();
    // windowGeometry: the main window's client rectangle, or null when there is no window.
    int SaveClosing(const CString& lastOpenPath, const CString& lastImportPath, const QRect* windowGeometry);

    // The row id read as for any setting; a protected value that cannot be decrypted gives
    // an empty value.
    int ReadSecret(const char* name, CString& value);
    // 0 stored; non-zero when it could not be protected (the earlier row stays then).
    int SaveSecret(const char* name, const CString& value);

private:
    void readText(const char* name, CString& value, int pathFlag = 0);
    void saveText(const char* name, const CString& value, int pathFlag = 0);

    CSqliteDBManager& m_db;
    CT1AppConfig& m_cfg;
    SecretProtector& m_secrets;
};
