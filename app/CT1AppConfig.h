#pragma once
#include "CAppConfig.h"
#include <QStringList>

// The path configuration of gr_path.ini with its derived folders and service endpoints,
// and the in-memory values of the user settings.
class CT1AppConfig : public CAppConfig {
public:
    struct AutoFillEndpoints {
        CString serviceHost;
        CString servicePathPrefix;
        CString taxDataService;
        CString noaService;
        CString signInHost;
        CString signInStartPath;
        CString signInScript;
    };
    static constexpr int kAutoFillKeySlots = 8;

    CT1AppConfig();
    ~CT1AppConfig() override;

    void SetDefaultFolders(const CString& appFolder, const CString& docFolder);
    void afterReadConfigFile() override;
    void SetServiceDefaults();
    CString GetServiceProviderCode() const;

    // Deployment secrets live only in the installation's configuration. These report a
    // missing or malformed value with a text that names the setting; 0 when the value is usable.
    int GetAutoFillKey(int slot, CString& key, QString* problem = nullptr) const;
    int GetFilingKey(CString& key, QString* problem = nullptr) const;
    // Names of the deployment settings the current mode needs and that no file set.
    QStringList MissingDeploymentSettings() const;
    static QString MissingSettingText(const QString& name);

    // gr_path.ini: texts.
    CString m_NetfileSoftwareCode;
    CString m_NetfileSoftwareDate;
    CString m_EfileSoftwareCode;
    CString m_EfileSoftwareDate;
    CString m_EOLSERVER;
    CString m_NETFILESERVER;
    CString m_T1013SERVER;
    CString m_VelmoraServer;
    CString m_LeftPaneSize;   // also a user setting
    CString m_PDFPATH;
    CString m_XMLPATH;
    CString m_BFORM_XMLPATH;
    CString m_JAVACLASSPATH;
    CString m_JAVAPROJPATH;
    CString m_JVMPATH;
    CString m_TDDDataFile;
    // Web services: a PEM file of further certificate authorities to trust (a private or
    // test authority; the system's stay trusted and nothing is ever left unchecked), and the
    // seconds a call may take (empty: 120).
    CString m_FilingCACertFile;
    CString m_WebServiceTimeout;
    // gr_path.ini: switches.
    bool m_bPrintHeader = true;
    bool m_bFullLog = false;
    bool m_bAllow2nd = false;
    bool m_bMODEDEBUG = false;
    bool m_bEnableGenPrint = false;
    bool m_bOverwriteStatus = false;

    // Deployment settings: hosts and keys of the installation, with no value in the program.
    CString m_TaxServiceHost;
    CString m_TaxServiceTestHost;
    CString m_TaxSignInHost;
    CString m_VelmoraProdServer;
    CString m_VelmoraTestServer;
    CString m_AutoFillProdKeys[4];
    CString m_AutoFillTestKeys[4];
    CString m_FilingKey;

    // Derived, not keys.
    CString m_InstallRoot;
    CString m_NoaPath;
    CString m_AutoFillKeys[kAutoFillKeySlots];
    AutoFillEndpoints m_AutoFill;

    // User settings (stored in the local store).
    CString m_BKColor;
    CString m_FontSize;
    int m_nLeftX = 0;
    int m_nLeftY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CString m_RetPath;
    CString m_RetPdfPath;
    int m_nPdfPathSameAsRet = 0;
    int m_nCompabEnable = 0;
    CString m_CompabWord;
    CString m_BusinessName;
    CString m_BusinessAddr;
    CString m_BusinessCity;
    CString m_BusinessProv;
    CString m_BusinessPostcode;
    CString m_BusinessPhone;
    CString m_BusinessEFileNum;
    CString m_BusinessEFilePassword;
    CString m_DiscounterCode;
    int m_nPreAssessment = -1;
    int m_nPostAssessment = -1;
    int m_nPrntClientLetter = 0;
    int m_nSaveBackup = 0;
    CString m_T1013BusiNumber;
    CString m_T1013BusiName;
    CString m_T1013GroupID;
    CString m_T1013GroupName;
    CString m_T1013RepID;
    CString m_T1013RepFirstName;
    CString m_T1013RepLastName;
    CString m_T1013MailAddr;
    CString m_T1013Phone;
    CString m_T1013Fax;
    CString m_ShowRelMsg;
    bool m_bFilingReport = false;
    bool m_bCustomizedClientLetter = false;
    int m_nCustomizedClientLetter_Ver = 0;
    CString m_VelmoraEmail;
    CString m_VelmoraPswd;
    CString m_VMFromEmail;
};
