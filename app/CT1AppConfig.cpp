#include "CT1AppConfig.h"
#include "PreparerSettings.h"
#include <QDebug>
#include <QDir>
#include <QRegularExpression>

namespace {
bool isAlnumKey(const CString& key, int length, bool upperOnly)
{
    const QString k = key;
    const QRegularExpression re(upperOnly ? QStringLiteral("^[A-Z0-9]+$") : QStringLiteral("^[A-Za-z0-9]+$"));
    return k.size() == length && re.match(k).hasMatch();
}

CString native(const QString& path) { return CString(QDir::toNativeSeparators(path)); }
} // namespace

CT1AppConfig::CT1AppConfig()
{
    m_NetfileSoftwareDate = "2026-03-03";
    m_EfileSoftwareDate = PreparerSettings::kDefaultEfileSoftwareDate;
    m_LeftPaneSize = "270";
    m_BKColor = "#d0f1ff";
    m_FontSize = "12";

    registerTextKey("NetfileSoftwareCode", &m_NetfileSoftwareCode);
    registerTextKey("NetfileSoftwareDate", &m_NetfileSoftwareDate);
    registerTextKey("EfileSoftwareCode", &m_EfileSoftwareCode);
    registerTextKey("EfileSoftwareDate", &m_EfileSoftwareDate);
    registerTextKey("EOLSERVER", &m_EOLSERVER);
    registerTextKey("NETFILESERVER", &m_NETFILESERVER);
    registerTextKey("T1013SERVER", &m_T1013SERVER);
    registerTextKey("VelmoraServer", &m_VelmoraServer);
    registerTextKey("LeftPaneSize", &m_LeftPaneSize);
    registerTextKey("PDFPATH", &m_PDFPATH);
    registerTextKey("XMLPATH", &m_XMLPATH);
    registerTextKey("BFORM_XMLPATH", &m_BFORM_XMLPATH);
    registerTextKey("JAVACLASSPATH", &m_JAVACLASSPATH);
    registerTextKey("JAVAPROJPATH", &m_JAVAPROJPATH);
    registerTextKey("JVMPATH", &m_JVMPATH);
    registerTextKey("TDDDataFile", &m_TDDDataFile);
    registerTextKey("FilingCACertFile", &m_FilingCACertFile);
    registerTextKey("WebServiceTimeout", &m_WebServiceTimeout);
    registerSwitchKey("PrintHeader", &m_bPrintHeader);
    registerSwitchKey("FullLog", &m_bFullLog);
    registerSwitchKey("Allow2nd", &m_bAllow2nd);
    registerSwitchKey("MODEDEBUG", &m_bMODEDEBUG);
    registerSwitchKey("EnableGenPrint", &m_bEnableGenPrint);
    registerSwitchKey("OverwriteStatus", &m_bOverwriteStatus);

    registerTextKey("TaxServiceHost", &m_TaxServiceHost);
    registerTextKey("TaxServiceTestHost", &m_TaxServiceTestHost);
    registerTextKey("TaxSignInHost", &m_TaxSignInHost);
    registerTextKey("VelmoraProdServer", &m_VelmoraProdServer);
    registerTextKey("VelmoraTestServer", &m_VelmoraTestServer);
    static const char* const prodNames[4] = {"AutoFillKey0", "AutoFillKey1", "AutoFillKey2", "AutoFillKey3"};
    static const char* const testNames[4] = {"AutoFillTestKey0", "AutoFillTestKey1", "AutoFillTestKey2",
                                             "AutoFillTestKey3"};
    for (int k = 0; k < 4; ++k) {
        registerTextKey(prodNames[k], &m_AutoFillProdKeys[k]);
        registerTextKey(testNames[k], &m_AutoFillTestKeys[k]);
    }
    registerTextKey("FilingKey", &m_FilingKey);
}

CT1AppConfig::~CT1AppConfig() = default;

void CT1AppConfig::SetDefaultFolders(const CString& appFolder, const CString& docFolder)
{
    const QString app = appFolder;
    const QString docs = docFolder;
    const QString root = QDir::cleanPath(app + QStringLiteral("/../"));
    m_InstallRoot = native(root);
    m_PDFPATH = native(root + QStringLiteral("/pdf"));
    m_XMLPATH = native(root + QStringLiteral("/xml"));
    m_BFORM_XMLPATH = CString(app + QStringLiteral("/BFormxml"));
    // The Java class path uses the platform's list separator.
    m_JAVACLASSPATH = native(root + QStringLiteral("/bin/itext13.jar") + QDir::listSeparator() + root
                             + QStringLiteral("/bin/paperwing.jar"));
    m_RetPath = native(docs + QStringLiteral("/data"));
    m_RetPdfPath = m_RetPath;
    m_NoaPath = native(docs + QStringLiteral("/data") + QStringLiteral("/noa1"));
    m_nPdfPathSameAsRet = 0;
    m_nCompabEnable = 0;
}

void CT1AppConfig::afterReadConfigFile()
{
    CAppConfig::afterReadConfigFile();
    if (m_bMODEDEBUG) {
        qInfo().noquote() << QStringLiteral("jclass path ") + QString(m_JAVACLASSPATH);
        qInfo().noquote() << QStringLiteral("jpdf path ") + QString(m_PDFPATH);
        qInfo().noquote() << QStringLiteral("jxml path ") + QString(m_XMLPATH);
    }
}

void CT1AppConfig::SetServiceDefaults()
{
    const bool debug = m_bMODEDEBUG;
    const CString& taxHost = debug ? m_TaxServiceTestHost : m_TaxServiceHost;
    setStringValIfNotSet(m_NETFILESERVER, taxHost);
    setStringValIfNotSet(m_EOLSERVER, taxHost);
    setStringValIfNotSet(m_T1013SERVER, taxHost);
    setStringValIfNotSet(m_VelmoraServer, debug ? m_VelmoraTestServer : m_VelmoraProdServer);

    const char* code = (configNumber() == 1 || configNumber() == 2) ? "097" : "095";
    setStringValIfNotSet(m_NetfileSoftwareCode, code);
    setStringValIfNotSet(m_EfileSoftwareCode, code);

    const CString* keys = debug ? m_AutoFillTestKeys : m_AutoFillProdKeys;
    for (int k = 0; k < 4; ++k) {
        m_AutoFillKeys[k] = keys[k];
        m_AutoFillKeys[k + 4] = keys[k];
    }

    m_AutoFill.servicePathPrefix = "/ebci/awsc/tdd/ws/";
    if (debug) {
        m_AutoFill.serviceHost = m_TaxServiceTestHost;
        m_AutoFill.taxDataService = "/CertTestDeliveryService";
        m_AutoFill.noaService = "/CertTestNOAService";
        m_AutoFill.signInHost = m_TaxServiceTestHost;
        m_AutoFill.signInStartPath = "/ebci/awsc/tdd/certtest/auth/start";
        m_AutoFill.signInScript = "https://" + m_TaxServiceTestHost + "/ebci/awsc/tdd/certtest/pub/js/cra.js";
    } else {
        m_AutoFill.serviceHost = m_TaxServiceHost;
        m_AutoFill.taxDataService = "/TaxDataDeliveryService";
        m_AutoFill.noaService = "/NoticeOfAssessmentService";
        m_AutoFill.signInHost = m_TaxSignInHost;
        m_AutoFill.signInStartPath = "/gol-ged/awsc/tdd/auth/start";
        m_AutoFill.signInScript = "https://" + m_TaxSignInHost + "/gol-ged/awsc/tdd/auth/pub/js/cra.js";
    }
}

CString CT1AppConfig::GetServiceProviderCode() const
{
    return m_nCompabEnable ? CString("097") : m_EfileSoftwareCode;
}

QString CT1AppConfig::MissingSettingText(const QString& name)
{
    return QStringLiteral("The setting %1 of this installation is not configured. Add it to gr_path.ini in the "
                          "program folder.")
        .arg(name);
}

int CT1AppConfig::GetAutoFillKey(int slot, CString& key, QString* problem) const
{
    key.Empty();
    if (slot < 0 || slot >= kAutoFillKeySlots) {
        if (problem)
            *problem = QStringLiteral("There is no auto-fill provider key slot %1.").arg(slot);
        return 2;
    }
    const CString& value = m_AutoFillKeys[slot];
    if (!isAlnumKey(value, 32, false)) {
        if (problem)
            *problem = MissingSettingText(QStringLiteral("%1%2").arg(m_bMODEDEBUG ? "AutoFillTestKey" : "AutoFillKey").arg(slot % 4));
        return 1;
    }
    key = value;
    return 0;
}

int CT1AppConfig::GetFilingKey(CString& key, QString* problem) const
{
    key.Empty();
    if (!isAlnumKey(m_FilingKey, 24, true)) {
        if (problem)
            *problem = MissingSettingText(QStringLiteral("FilingKey"));
        return 1;
    }
    key = m_FilingKey;
    return 0;
}

QStringList CT1AppConfig::MissingDeploymentSettings() const
{
    QStringList missing;
    if (m_bMODEDEBUG) {
        if (m_TaxServiceTestHost.IsEmpty())
            missing << QStringLiteral("TaxServiceTestHost");
        if (m_VelmoraServer.IsEmpty())
            missing << QStringLiteral("VelmoraTestServer");
    } else {
        if (m_TaxServiceHost.IsEmpty())
            missing << QStringLiteral("TaxServiceHost");
        if (m_TaxSignInHost.IsEmpty())
            missing << QStringLiteral("TaxSignInHost");
        if (m_VelmoraServer.IsEmpty())
            missing << QStringLiteral("VelmoraProdServer");
    }
    const char* keyName = m_bMODEDEBUG ? "AutoFillTestKey" : "AutoFillKey";
    for (int k = 0; k < 4; ++k)
        if (!isAlnumKey(m_AutoFillKeys[k], 32, false))
            missing << QStringLiteral("%1%2").arg(keyName).arg(k);
    if (!isAlnumKey(m_FilingKey, 24, true))
        missing << QStringLiteral("FilingKey");
    return missing;
}
