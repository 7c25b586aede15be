#include "UserSettingsStore.h"
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "SecretProtector.h"
#include <QDebug>

UserSettingsStore::UserSettingsStore(CSqliteDBManager& db, CT1AppConfig& config, SecretProtector& secrets)
    : m_db(db), m_cfg(config), m_secrets(secrets)
{
}

void UserSettingsStore::readText(const char* name, CString& value, int pathFlag)
{
    m_db.GetConfigString(name, value, pathFlag);
}

void UserSettingsStore::saveText(const char* name, const CString& value, int pathFlag)
{
    m_db.SaveConfigString(name, value, pathFlag);
}

int UserSettingsStore::ReadSecret(const char* name, CString& value)
{
    CString stored;
    const int id = m_db.GetConfigString(name, stored, 0);
    if (id <= 0)
        return id;
    if (!SecretProtector::isProtected(stored)) {
        value = stored;
        return id;
    }
    QString clear;
    if (m_secrets.unprotect(stored, QByteArray(name), clear) != 0) {
        qWarning("the stored value of %s cannot be decrypted with this user's key; it is left empty", name);
        value.Empty();
        return id;
    }
    value = CString(clear);
    return id;
}

int UserSettingsStore::SaveSecret(const char* name, const CString& value)
{
    if (value.IsEmpty()) {
        m_db.SaveConfigString(name, QString(), 0);
        return 0;
    }
    QString stored;
    if (m_secrets.protect(value, QByteArray(name), stored) != 0) {
        qWarning("%s was not stored: the user's key file is not available", name);
        return 1;
    }
    m_db.SaveConfigString(name, stored, 0);
    return 0;
}

int UserSettingsStore::Load(const QRect& screenBounds, const QRect& primaryScreen, CString& lastOpenPath,
                            CString& lastImportPath)
{
    CT1AppConfig& c = m_cfg;
    readText("LeftPaneSize", c.m_LeftPaneSize);
    CString color;
    if (m_db.GetConfigString("BKColor", color, 0) > 0 && color.GetLength() == 7)
        c.m_BKColor = color;
    readText("FontSize", c.m_FontSize);
    m_db.GetConfigInt("LeftX", c.m_nLeftX);
    m_db.GetConfigInt("LeftY", c.m_nLeftY);
    m_db.GetConfigInt("Width", c.m_nWidth);
    m_db.GetConfigInt("Height", c.m_nHeight);

    const bool computed = c.m_nWidth == 0 || c.m_nHeight == 0;
    qInfo().noquote() << QStringLiteral("left x: ") + QString::number(c.m_nLeftX);
    qInfo().noquote() << QStringLiteral("left y: ") + QString::number(c.m_nLeftY);
    if (computed || !screenBounds.contains(QPoint(c.m_nLeftX, c.m_nLeftY), false)) {
        c.m_nLeftX = 20;
        c.m_nLeftY = 60;
    }
    // The size fills the primary screen inside the margins of the position just fixed,
    // so that a first start never places the window partly off the screen.
    if (computed) {
        c.m_nWidth = qMax(1, primaryScreen.width() - 2 * c.m_nLeftX);
        c.m_nHeight = qMax(1, primaryScreen.height() - 2 * c.m_nLeftY);
    }
    qInfo().noquote() << "read leftpanel " + QString(c.m_LeftPaneSize);
    qInfo().noquote() << "read fs " + QString(c.m_FontSize);

    readText("RetPath", c.m_RetPath, 1);
    readText("RetPdfPath", c.m_RetPdfPath, 1);
    m_db.GetConfigInt("PdfPathSameAsRet", c.m_nPdfPathSameAsRet);
    m_db.GetConfigInt("CompabEnable", c.m_nCompabEnable);
    readText("CompabWord", c.m_CompabWord, 1);
    readText("LastOpenPath", lastOpenPath, 1);
    readText("LastImportPath", lastImportPath, 1);
    readText("BusinessName", c.m_BusinessName);
    readText("BusinessAddr", c.m_BusinessAddr);
    readText("BusinessCity", c.m_BusinessCity);
    readText("BusinessProv", c.m_BusinessProv);
    readText("BusinessPostcode", c.m_BusinessPostcode);
    readText("BusinessPhone", c.m_BusinessPhone);

    if (c.m_bMODEDEBUG) {
        readText("BusinessEFileNumDbg", c.m_BusinessEFileNum);
        ReadSecret("BusinessEFilePasswordDbg", c.m_BusinessEFilePassword);
    } else {
        readText("BusinessEFileNum", c.m_BusinessEFileNum);
        ReadSecret("BusinessEFilePassword", c.m_BusinessEFilePassword);
    }
    c.m_BusinessEFileNum.Trim();
    c.m_BusinessEFilePassword.Trim();

    readText("DiscounterCode", c.m_DiscounterCode);
    m_db.GetConfigInt("PreAssessment", c.m_nPreAssessment);
    m_db.GetConfigInt("PostAssessment", c.m_nPostAssessment);
    m_db.GetConfigInt("PrntClientLetter", c.m_nPrntClientLetter);
    m_db.GetConfigInt("SaveBackup", c.m_nSaveBackup);
    readText("T1013BusiNumber", c.m_T1013BusiNumber);
    readText("T1013BusiName", c.m_T1013BusiName);
    readText("T1013GroupID", c.m_T1013GroupID);
    readText("T1013GroupName", c.m_T1013GroupName);
    readText("T1013RepID", c.m_T1013RepID);
    readText("T1013RepFirstName", c.m_T1013RepFirstName);
    readText("T1013RepLastName", c.m_T1013RepLastName);
    readText("T1013MailAddr", c.m_T1013MailAddr);
    readText("T1013Phone", c.m_T1013Phone);
    readText("T1013Fax", c.m_T1013Fax);
    readText("ShowRelMsg", c.m_ShowRelMsg);
    m_db.GetConfigBool("FilingReport", c.m_bFilingReport);
    m_db.GetConfigBool("CustomizedClientLetter", c.m_bCustomizedClientLetter);
    m_db.GetConfigInt("CustomizedClientLetter_Ver", c.m_nCustomizedClientLetter_Ver);
    readText("VelmoraEmail", c.m_VelmoraEmail);
    ReadSecret("VelmoraPswd", c.m_VelmoraPswd);
    readText("VMFromEmail", c.m_VMFromEmail);
    return 0;
}

int UserSettingsStore::SavePreferences()
{
    CT1AppConfig& c = m_cfg;
    saveText("LeftPaneSize", c.m_LeftPaneSize);
    saveText("RetPath", c.m_RetPath, 1);
    saveText("RetPdfPath", c.m_RetPdfPath, 1);
    m_db.SaveConfigInt("PdfPathSameAsRet", c.m_nPdfPathSameAsRet);
    m_db.SaveConfigInt("CompabEnable", c.m_nCompabEnable);
    saveText("CompabWord", c.m_CompabWord, 1);
    saveText("BusinessName", c.m_BusinessName);
    saveText("BusinessAddr", c.m_BusinessAddr);
    saveText("BusinessCity", c.m_BusinessCity);
    saveText("BusinessProv", c.m_BusinessProv);
    saveText("BusinessPostcode", c.m_BusinessPostcode);
    saveText("BusinessPhone", c.m_BusinessPhone);
    c.m_BusinessEFileNum.Trim();
    c.m_BusinessEFilePassword.Trim();
    if (c.m_bMODEDEBUG) {
        saveText("BusinessEFileNumDbg", c.m_BusinessEFileNum);
        SaveSecret("BusinessEFilePasswordDbg", c.m_BusinessEFilePassword);
    } else {
        saveText("BusinessEFileNum", c.m_BusinessEFileNum);
        SaveSecret("BusinessEFilePassword", c.m_BusinessEFilePassword);
    }
    saveText("DiscounterCode", c.m_DiscounterCode);
    m_db.SaveConfigInt("PreAssessment", c.m_nPreAssessment);
    m_db.SaveConfigInt("PostAssessment", c.m_nPostAssessment);
    m_db.SaveConfigInt("PrntClientLetter", c.m_nPrntClientLetter);
    m_db.SaveConfigInt("SaveBackup", c.m_nSaveBackup);
    saveText("T1013BusiNumber", c.m_T1013BusiNumber);
    saveText("T1013BusiName", c.m_T1013BusiName);
    saveText("T1013GroupID", c.m_T1013GroupID);
    saveText("T1013GroupName", c.m_T1013GroupName);
    saveText("T1013RepID", c.m_T1013RepID);
    saveText("T1013RepFirstName", c.m_T1013RepFirstName);
    saveText("T1013RepLastName", c.m_T1013RepLastName);
    saveText("T1013MailAddr", c.m_T1013MailAddr);
    saveText("T1013Phone", c.m_T1013Phone);
    saveText("T1013Fax", c.m_T1013Fax);
    saveText("ShowRelMsg", c.m_ShowRelMsg);
    m_db.SaveConfigBool("FilingReport", c.m_bFilingReport);
    m_db.SaveConfigBool("CustomizedClientLetter", c.m_bCustomizedClientLetter);
    saveText("VelmoraEmail", c.m_VelmoraEmail);
    SaveSecret("VelmoraPswd", c.m_VelmoraPswd);
    saveText("VMFromEmail", c.m_VMFromEmail);
    return 0;
}

int UserSettingsStore::SaveClosing(const CString& lastOpenPath, const CString& lastImportPath,
                                   const QRect* windowGeometry)
{
    CT1AppConfig& c = m_cfg;
    qInfo("app closing");
    saveText("LastOpenPath", lastOpenPath, 1);
    saveText("LastImportPath", lastImportPath, 1);
    saveText("LeftPaneSize", c.m_LeftPaneSize);
    if (windowGeometry) {
        c.m_nLeftX = windowGeometry->left();
        c.m_nLeftY = windowGeometry->top();
        c.m_nWidth = windowGeometry->right() - windowGeometry->left() + 1;
        c.m_nHeight = windowGeometry->bottom() - windowGeometry->top() + 1;
        m_db.SaveConfigInt("LeftX", c.m_nLeftX);
        m_db.SaveConfigInt("LeftY", c.m_nLeftY);
        m_db.SaveConfigInt("Width", c.m_nWidth);
        m_db.SaveConfigInt("Height", c.m_nHeight);
    }
    saveText("BKColor", c.m_BKColor);
    saveText("FontSize", c.m_FontSize);
    m_db.Close();
    return 0;
}
