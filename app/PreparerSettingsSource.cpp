#include "PreparerSettingsSource.h"
#include "CT1AppConfig.h"
#include "PreparerSettings.h"
#include <cstring>

namespace {
const CT1AppConfig* g_installed = nullptr;

CString valueOf(const CT1AppConfig& c, const char* key)
{
    struct Text {
        const char* key;
        const CString CT1AppConfig::*member;
    };
    static const Text texts[] = {
        {"BusinessName", &CT1AppConfig::m_BusinessName},
        {"BusinessAddr", &CT1AppConfig::m_BusinessAddr},
        {"BusinessCity", &CT1AppConfig::m_BusinessCity},
        {"BusinessProv", &CT1AppConfig::m_BusinessProv},
        {"BusinessPostcode", &CT1AppConfig::m_BusinessPostcode},
        {"BusinessPhone", &CT1AppConfig::m_BusinessPhone},
        {"BusinessEFileNum", &CT1AppConfig::m_BusinessEFileNum},
        {"BusinessEFilePassword", &CT1AppConfig::m_BusinessEFilePassword},
        {"DiscounterCode", &CT1AppConfig::m_DiscounterCode},
        {"T1013RepID", &CT1AppConfig::m_T1013RepID},
        {"EfileSoftwareDate", &CT1AppConfig::m_EfileSoftwareDate},
    };
    for (const Text& t : texts)
        if (std::strcmp(key, t.key) == 0)
            return c.*(t.member);
    if (std::strcmp(key, "PreAssessment") == 0)
        return CString::asprintf("%d", c.m_nPreAssessment);
    if (std::strcmp(key, "PostAssessment") == 0)
        return CString::asprintf("%d", c.m_nPostAssessment);
    if (std::strcmp(key, "SoftwareCode") == 0)
        return c.GetServiceProviderCode();
    if (std::strcmp(key, "MODEDEBUG") == 0)
        return c.m_bMODEDEBUG ? "1" : "0";
    return CString();
}
} // namespace

void InstallPreparerSettings(const CT1AppConfig* config)
{
    g_installed = config;
    if (!config) {
        PreparerSettings::setSource({});
        return;
    }
    PreparerSettings::setSource([config](const char* key) { return valueOf(*config, key); });
}

void RemovePreparerSettings(const CT1AppConfig* config)
{
    if (g_installed == config && config)
        InstallPreparerSettings(nullptr);
}
