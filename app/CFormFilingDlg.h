#pragma once
#include "CString.h"
#include "FormkitTemplates.h"
#include <QDialog>
#include <QString>

class CT1AppConfig;
class ReturnFileData;
namespace Ui {
class CFormFilingDlg;
}

// The dialog through which one form of the current person is filed on its own: the T1013
// authorisation (form id 117), the T185 pre-authorised debit (181) or the T1135 statement
// (101). OK runs one submission (or, without filer credentials, keeps the dialog open) and
// closes; the opener then reads isFiled. Cancel is the default button.
class CFormFilingDlg : public QDialog {
    Q_OBJECT
public:
    // xml: the form's filing document; it must outlive the dialog.
    CFormFilingDlg(const QString& efilerNumber, const QString& efilerPassword, int kind, CString* xml,
                   ReturnFileData* data, QWidget* parent);
    ~CFormFilingDlg() override;

    void SetFilingKind(const QString& name, const QString& sin);
    void SetInfoText(const QString& text);
    // The configuration (switches, service hosts, software code), the folder of the filing
    // logs and the address of the filing error codes' FAQ; without it the application
    // object's are used.
    void SetShellSettings(const CT1AppConfig* config, const QString& logFolder, const QString& faqAddress);

    bool isFiled() const { return m_bFiled; }
    const CString& FormName() const { return m_strFormName; }

    // "/faq/index.php?action=artikel&cat=6&id=35&artlang=en" of the product's web site.
    static const char kFaqPath[];

public slots:
    void accept() override;

private:
    void SubmitT1135(TemplateKeyMap& keys);
    void SubmitT1013OrPad(TemplateKeyMap& keys);
    const CT1AppConfig* Config() const;
    QString LogFolder() const;
    int SendReport(bool filed, const CString& code, const CString& message);

    QWidget* m_pParentTab;
    CString m_strFormName;
    int m_nKind;
    QString m_strEfilerNumber;
    QString m_strEfilerPassword;
    ReturnFileData* m_pData;
    bool m_bFiled = false;
    QString m_strSin;
    QString m_strName;
    CString* m_pXml;
    Ui::CFormFilingDlg* ui;
    const CT1AppConfig* m_pConfig = nullptr;
    QString m_strLogFolder;
    QString m_strFaqAddress;
};
