#include "CFormFilingDlg.h"
#include "AppLogFiles.h"
#include "AppMessages.h"
#include "CT1AppConfig.h"
#include "DlgFilingResult.h"
#include "FilingShellSettings.h"
#include "DlgMsgWithLink.h"
#include "FormkitClock.h"
#include "FormFilingClient.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "PreparerSettings.h"
#include "ReturnFileData.h"
#include "ui_CFormFilingDlg.h"
#include <QDateTime>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPushButton>

const char CFormFilingDlg::kFaqPath[] = "/faq/index.php?action=artikel&cat=6&id=35&artlang=en";

namespace {
enum : int { kT1135 = 101, kT1013 = 117, kT185 = 181 };

QString q(const CString& s) { return QString(s); }

QString now() { return FormkitClock::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Plain text (the service's answer included) for the result dialog's HTML area: shown as
// text, its line breaks kept.
QString asHtml(const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")); }
} // namespace

CFormFilingDlg::CFormFilingDlg(const QString& efilerNumber, const QString& efilerPassword, int kind, CString* xml,
                               ReturnFileData* data, QWidget* parent)
    : QDialog(parent), m_pParentTab(parent), m_nKind(kind), m_strEfilerNumber(efilerNumber),
      m_strEfilerPassword(efilerPassword), m_pData(data), m_pXml(xml), ui(new Ui::CFormFilingDlg)
{
    ui->setupUi(this);
    QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    QPushButton* cancel = ui->buttonBox->button(QDialogButtonBox::Cancel);
    if (ok)
        ok->setAutoDefault(false);
    if (cancel) {
        cancel->setAutoDefault(true);
        cancel->setDefault(true);
    }
    QString okText;
    switch (kind) {
    case kT1013: {
        const char* name = GlobalTables::formRow(kT1013) ? GlobalTables::formRow(kT1013)->shortName : "T1013";
        m_strFormName = name;
        okText = tr("Submit E-Auth");
        break;
    }
    case kT185:
        m_strFormName = "T183-PAD";
        okText = tr("Submit PAD");
        break;
    default:
        m_strFormName = "T1135";
        okText = tr("Submit T1135");
        break;
    }
    if (ok)
        ok->setText(okText);
    setWindowTitle(okText);
}

CFormFilingDlg::~CFormFilingDlg()
{
    // The password lived only for this filing.
    m_strEfilerPassword.fill(QLatin1Char('\0'));
    delete ui;
}

void CFormFilingDlg::SetFilingKind(const QString& name, const QString& sin)
{
    m_strName = name;
    m_strSin = sin;
    switch (m_nKind) {
    case kT1013:
        ui->lbl1->setText(tr("File E-Auth (T1013) Online"));
        break;
    case kT185:
        ui->lbl1->setText(tr("File Pre-Authorized Debit Agreement (T185) Online"));
        break;
    default:
        ui->lbl1->setText(tr("File T1135 Online"));
        break;
    }
    // The name is the user's text: shown as text inside the rich label.
    ui->lbl2->setText(tr("This filing is for <b>%1 (%2)</b>").arg(name.toHtmlEscaped(), sin.toHtmlEscaped()));
}

void CFormFilingDlg::SetInfoText(const QString& text) { ui->lbl3->setText(text); }

void CFormFilingDlg::SetShellSettings(const CT1AppConfig* config, const QString& logFolder, const QString& faqAddress)
{
    m_pConfig = config;
    m_strLogFolder = logFolder;
    m_strFaqAddress = faqAddress;
}

const CT1AppConfig* CFormFilingDlg::Config() const { return FilingConfig(m_pConfig); }

QString CFormFilingDlg::LogFolder() const { return FilingLogFolder(m_pConfig, m_strLogFolder); }

int CFormFilingDlg::SendReport(bool filed, const CString& code, const CString& message)
{
    auto* tab = qobject_cast<Form_Return*>(m_pParentTab);
    if (!tab)
        return 0;
    SetWaitCursor();
    const int report = tab->SendFilingReport(m_nKind, filed, code, message);
    QGuiApplication::restoreOverrideCursor();
    return report;
}

void CFormFilingDlg::accept()
{
    if (m_strEfilerNumber.isEmpty() || m_strEfilerPassword.isEmpty()) {
        AppMsgInformation(tr("Please enter EFiler ID/password and RepID into preference from menu Start | Preference."),
                          this);
        return;
    }
    TemplateKeyMap keys;
    keys["efilerid"] = CString(m_strEfilerNumber);
    keys["password"] = CString(m_strEfilerPassword);
    if (m_nKind == kT1013 || m_nKind == kT185)
        SubmitT1013OrPad(keys);
    else
        SubmitT1135(keys);
    keys["password"].Empty();
    QDialog::accept();
}

void CFormFilingDlg::SubmitT1135(TemplateKeyMap& keys)
{
    const CT1AppConfig* config = Config();
    if (config && config->m_bMODEDEBUG)
        keys["testid"] = CString(QInputDialog::getText(this, tr("test ID"), tr("Enter testcase ID:"), QLineEdit::Normal,
                                                       QString()));
    m_pData->FillEfileKeyMap(keys, kT1135);

    const EfileServiceSettings settings = config ? EfileServiceSettings::FromConfig(*config, LogFolder())
                                                 : EfileServiceSettings();
    T1135FilingResult result;
    SetWaitCursor();
    const QByteArray document = m_pXml ? QByteArray::fromStdString(m_pXml->toStdStringUTF8()) : QByteArray();
    const int code = PostT1135Form(keys, document, result, settings);
    QGuiApplication::restoreOverrideCursor();

    const QString time = now();
    const QString title = tr("T1135 Web Service Result");
    if (code != 0) {
        AppMsgInformation(tr("Error filing T1135, return code = %1.").arg(code), this);
        return;
    }
    m_bFiled = !result.confirmationNumber.isEmpty();
    SendReport(m_bFiled, CString(result.confirmationNumber), CString(result.message));
    DlgFilingResult dialog(title, this);
    if (m_bFiled) {
        m_pData->SetFilingConfirmation(kT1135, 1, result.confirmationNumber);
        const QString summary = tr("%1 is submitted successfully. Time: %2").arg(QStringLiteral("T1135"), time);
        AppendEfileRecord(settings.FilingLogPath(), m_strName, summary, result.confirmationNumber, result.message);
        dialog.SetContent(summary, result.message, QString(), settings.FilingLogPath());
    } else {
        const QString text = tr("%1 submission failed. \nThe error codes are [%2].\nTime: %3")
                                 .arg(m_strName, result.resultCode, time);
        m_pData->SetFilingConfirmation(kT1135, -1, text);
        dialog.SetContent(text, result.message, QString(), settings.ResultFilePath());
    }
    dialog.exec();
}

void CFormFilingDlg::SubmitT1013OrPad(TemplateKeyMap& keys)
{
    const bool t1013 = m_nKind == kT1013;
    if (t1013) {
        keys["taxyear"] = "2025";
    } else {
        keys["softwarecode"] = PreparerSettings::text("SoftwareCode") + "P";
        keys["revdate"] = PreparerSettings::efileSoftwareDate();
        keys["sin"] = CString(m_strSin);
    }
    const CT1AppConfig* config = Config();
    const EfileServiceSettings settings = config ? EfileServiceSettings::FromConfig(*config, LogFolder())
                                                 : EfileServiceSettings();
    FormFilingResult result;
    SetWaitCursor();
    const int code = PostT1013OrPad(t1013, keys, m_pXml ? q(*m_pXml) : QString(), result, settings);
    QGuiApplication::restoreOverrideCursor();

    const QString name = q(m_strFormName);
    const QString title = tr("%1 Filing Result").arg(name);
    if (code != 0) {
        DlgMsgWithLink failed(tr("Online Filing Failed"), this);
        failed.setMsg1(tr("%1 form submission failed. The error code is %2.").arg(name).arg(code));
        failed.exec();
        return;
    }

    QStringList codeList;
    for (const CString& c : result.codes)
        codeList << q(c);
    const QString codes = codeList.join(QLatin1Char(','));
    const QString time = now();
    m_bFiled = (!t1013 || result.receivedForms == 1) && !result.confirmationNumber.IsEmpty();
    SendReport(m_bFiled, result.confirmationNumber, result.responseText);

    if (m_bFiled) {
        m_pData->SetFilingConfirmation(m_nKind, 1, q(result.confirmationNumber));
        const QString summary = tr("%1 is submitted successfully. Time: %2").arg(name, time);
        QString details = summary + QStringLiteral("\nThe confirmation number is ") + q(result.confirmationNumber);
        if (!codes.isEmpty())
            details += tr("\nFiling services return these codes: %1").arg(codes);
        AppendEfileRecord(settings.FilingLogPath(), m_strName, summary, q(result.confirmationNumber),
                          q(result.responseText));
        DlgFilingResult dialog(title, this);
        dialog.SetContent(summary, asHtml(details), QString(), settings.FilingLogPath());
        dialog.exec();
        return;
    }

    m_pData->SetFilingConfirmation(m_nKind, -1, codes);
    const QString text = tr("%1 submission failed. The error message is:\n%2\nThe error codes are [%3].")
                             .arg(name, q(result.responseText), codes);
    if (t1013) {
        DlgMsgWithLink error(tr("Online Filing Error Occured"), this);
        error.setMsg1(text);
        error.setMsg2(tr("To find out what the error code means, follow the link below"));
        error.setLink(m_strFaqAddress);
        error.exec();
    } else {
        DlgFilingResult dialog(title, this);
        dialog.SetContent(tr("Online Filing Error Occured"), asHtml(text), tr("Check filing result file"),
                          settings.ResultFilePath());
        dialog.exec();
    }
}
