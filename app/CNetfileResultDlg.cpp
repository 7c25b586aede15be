#include "CNetfileResultDlg.h"
#include "AppLogFiles.h"
#include "AppMessages.h"
#include "CT1AppConfig.h"
#include "DlgFilingResult.h"
#include "FilingShellSettings.h"
#include "EfileClient.h"
#include "Form_Return.h"
#include "FormkitFunctions.h"
#include "ReturnFileData.h"
#include "ui_CNetfileResultDlg.h"
#include <QGuiApplication>
#include <QPushButton>

const char CNetfileResultDlg::kNotice2139[] =
    "(E) 2139 - The CRA is performing pre-assessment verification on this return. Supporting documentation may or "
    "may not be requested. Please do not submit any documentation unless you are asked to do so.";
const char CNetfileResultDlg::kNotice24[] =
    "(E) 24 - The CRA may perform a verification of this taxpayer's return. If so, the processing may be delayed "
    "and supporting documentation may be requested. Please do not submit any documentation unless you are asked to "
    "do so.";

namespace {
QString q(const CString& s) { return QString(s); }
} // namespace

CNetfileResultDlg::CNetfileResultDlg(int mode, ReturnFileData* data, int amended, CString* xml, QWidget* parent)
    : QDialog(parent), m_pParentTab(parent), m_nMode(mode), ui(new Ui::CNetfileResultDlg), m_pData(data),
      m_nAmended(amended), m_pXml(xml)
{
    setModal(true);
    ui->setupUi(this);
    setWindowTitle(tr("EFile Tax Return to CRA"));
}

CNetfileResultDlg::~CNetfileResultDlg() { delete ui; }

void CNetfileResultDlg::SetTexts(const QString& summary, const QString& name)
{
    m_strSummary = summary;
    m_strName = name;
}

void CNetfileResultDlg::SetShellSettings(const CT1AppConfig* config, const QString& logFolder)
{
    m_pConfig = config;
    m_strLogFolder = logFolder;
}

const CT1AppConfig* CNetfileResultDlg::Config() const { return FilingConfig(m_pConfig); }

QString CNetfileResultDlg::LogFolder() const { return FilingLogFolder(m_pConfig, m_strLogFolder); }

void CNetfileResultDlg::showEvent(QShowEvent* event)
{
    ui->lblResult->setText(tr("EFile (by Tax Professional)"));
    if (QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setText(tr("EFile Return"));
    ui->lblResult_2->setText(q(m_strSummary));
    ui->lblMsg1->setText(tr("This T1 EFile filing is only for %1").arg(q(m_strName)));
    const CT1AppConfig* config = Config();
    if (!config || !config->m_bMODEDEBUG)
        ui->edtTestcase->hide();
    QDialog::showEvent(event);
}

void CNetfileResultDlg::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Cancel:
        done(0);
        break;
    case QDialogButtonBox::Ok:
        OnSubmit();
        done(0);
        break;
    default:
        break;
    }
}

void CNetfileResultDlg::OnSubmit()
{
    const CT1AppConfig* config = Config();
    const CString number = config ? config->m_BusinessEFileNum : CString();
    if (number.IsEmpty() || !config || config->m_BusinessEFilePassword.IsEmpty()) {
        AppMsgInformation(tr("Please enter EFiler ID/password and RepID into preference from menu Start | Preference."),
                          this);
        return;
    }
    if (!m_lock.tryLock())
        return;
    SubmitEfile(number);
    m_lock.unlock();
}

int CNetfileResultDlg::ReadCvIndicator(const CString& text)
{
    const std::string& s = text.toStdStringUTF8();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n'))
        ++i;
    long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > 1000000)
            return 0;  // no indicator is that long
    }
    return int(value);
}

int CNetfileResultDlg::SendReport(bool filed, const CString& code, const CString& message)
{
    auto* tab = qobject_cast<Form_Return*>(m_pParentTab);
    if (!tab)
        return 0;
    SetWaitCursor();
    const int report = tab->SendFilingReport(1, filed, code, message);
    QGuiApplication::restoreOverrideCursor();
    return report;
}

void CNetfileResultDlg::SubmitEfile(const CString& filerNumber)
{
    const CT1AppConfig* config = Config();
    const bool debug = config && config->m_bMODEDEBUG;
    TemplateKeyMap keys;
    if (debug) {
        m_strTestCaseId = ui->edtTestcase->text();
        if (!m_strTestCaseId.isEmpty())
            keys["testid"] = CString(m_strTestCaseId);
    }
    m_pData->FillEfileKeyMap(keys, 1);
    const auto dcn = keys.find("dcn");
    const CString dcnText = filerNumber + (dcn != keys.end() ? dcn->second : CString());

    EfileServiceSettings settings = config ? EfileServiceSettings::FromConfig(*config, LogFolder())
                                           : EfileServiceSettings();
    FilingResult result(1);
    SetWaitCursor();
    const int code = PostEfileReturn(keys, m_pXml ? *m_pXml : CString(), result, settings);
    QGuiApplication::restoreOverrideCursor();

    const QString resultPath = settings.ResultFilePath();
    const QString title = tr("Efile Filing Result");
    const QString now = q(GetCurTime(0));

    if (code != 0) {
        QString details = QStringLiteral("Msg: %1; Code: %2.")
                              .arg(QStringLiteral("efile failed, check firewall and write file access"))
                              .arg(code);
        // A fault or an unknown answer says what went wrong: shown, not only logged.
        if (!result.message.IsEmpty())
            details += QStringLiteral("<br/>") + q(result.message).toHtmlEscaped();
        DlgFilingResult dialog(title, this);
        dialog.SetContent(tr("EFile Filing Failed"), details, tr("Check filing result file"), resultPath);
        dialog.exec();
        return;
    }

    if (result.confirmed) {
        AppendEfileRecord(settings.FilingLogPath(), q(m_strName), q(m_strSummary), q(result.confirmationNumber),
                          q(result.message));
        const QString overview = QStringLiteral("Efile is submitted successfully. Result code is [%1]. The "
                                                "confirmation number is [%2].\n%3")
                                     .arg(q(result.resultCode), q(result.confirmationNumber), now);
        if (!result.cvIndicator.IsEmpty()) {
            const int cv = ReadCvIndicator(result.cvIndicator);
            if (cv == 2139)
                result.message += CString("\n\n") + kNotice2139;
            else if (cv == 24)
                result.message += CString("\n\n") + kNotice24;
        }
        const int report = SendReport(true, result.confirmationNumber, result.message);
        DlgFilingResult dialog(title, this);
        dialog.SetContent(overview, q(result.message), tr("Check filing log file (%1)").arg(report),
                          settings.FilingLogPath());
        dialog.exec();
        m_strOutcome = result.confirmationNumber;
        m_strResultMessage = result.message;
        m_bSucceeded = true;
        return;
    }

    m_bSucceeded = false;
    m_strOutcome.Empty();
    QString overview;
    if (result.IsCode184()) {
        overview = QStringLiteral("Efile submission for [%1] failed. Document Control Number is [%2].\nEFile result "
                                  "code is [%3], Error clue codes are [%4]. ")
                       .arg(q(m_strName), q(dcnText), q(result.resultCode), q(result.errorCodes))
                   + now;
        m_strOutcome = CString(QStringLiteral("code=%1, clue=%2").arg(q(result.resultCode), q(result.errorCodes)));
    } else {
        overview = QStringLiteral("Efile submission for [%1] failed. Document Control Number is [%2].\nEFile result "
                                  "code is [%3]. ")
                       .arg(q(m_strName), q(dcnText), q(result.resultCode))
                   + now;
        m_strOutcome = CString(QStringLiteral("code=%1").arg(q(result.resultCode)));
    }
    const int report = SendReport(false, m_strOutcome, CString(overview));
    DlgFilingResult dialog(title, this);
    dialog.SetContent(overview, q(result.message), tr("Check filing log file (%1)").arg(report), resultPath);
    dialog.exec();
}
