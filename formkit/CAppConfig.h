#pragma once
#include "CString.h"
#include <QString>
#include <vector>

// Reader of the program's path configuration files (INI syntax through QSettings).
// A derived class registers its members under key names; each file read assigns the
// registered keys the file holds and leaves every other member as it was.
class CAppConfig {
public:
    CAppConfig() = default;
    virtual ~CAppConfig() = default;
    // Members are registered by address: a copy would point into the original.
    CAppConfig(const CAppConfig&) = delete;
    CAppConfig& operator=(const CAppConfig&) = delete;

    // 0 when the file was read; 1 when it is missing or not a readable INI file (nothing
    // changes then). The hook runs in both cases.
    int readConfigFile(const char* path);
    virtual void afterReadConfigFile() {}

    // The variant number of the configuration; 0 unless a file sets "ConfigNumber".
    int configNumber() const { return m_configNumber; }

protected:
    void registerTextKey(const char* name, CString* member);
    void registerSwitchKey(const char* name, bool* member);
    static void setStringValIfNotSet(CString& member, const CString& value);

private:
    struct TextKey {
        QString name;
        CString* member;
    };
    struct SwitchKey {
        QString name;
        bool* member;
    };
    std::vector<TextKey> m_textKeys;
    std::vector<SwitchKey> m_switchKeys;
    int m_configNumber = 0;
};
