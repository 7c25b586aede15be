// The return tab's form filings: the T185 pre-authorised debit, the T1135 statement and the
// T1013 authorisation, each filed on its own through CFormFilingDlg.
#include "CFormFilingDlg.h"
#include "CT1AppConfig.h"
#include "CertificationSwitches.h"
#include "DlgFilingTerm.h"
#include "DlgValidationMsgs.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "ProductWebConfig.h"
#include "ReturnFileData.h"
#include "ShellContext.h"
#include "ValidationGroup.h"
#include "AppMessages.h"

namespace {
enum : int { kT1 = 1, kT1135 = 101, kT1013 = 117, kT185 = 181 };
constexpr unsigned char kEdition = 1;
constexpr int kValidationWidth = 750;
constexpr int kValidationHeight = 650;

const char kCertificationNotice[] = "This feature is under CRA certification. You will need to update software to a "
                                    "certified version later. read FAQ website for details.";
} // namespace

int Form_Return::ValidateFormForFiling(unsigned char edition, char kind)
{
    std::list<ValidationGroup> groups;
    QString title;
    int errors = 0;
    if (kind == 'e') {
        errors = m_pData->ValidateT1135(edition, groups);
        title = QStringLiteral("T1135");
    } else if (kind == 'a') {
        errors = m_pData->ValidateT1013(edition, groups);
        title = QStringLiteral("E-Auth (T1013)");
    } else {
        return 0;
    }
    if (errors <= 0)
        return 0;
    if (AppMsgQuestion(tr("Form contains validation errors. Do you want to view the validation errors?"), this)) {
        DlgValidationMsgs dialog(this);
        dialog.SetMessages(title, groups, false, QString(), {});
        dialog.resize(kValidationWidth, kValidationHeight);
        dialog.exec();
    }
    return errors;
}

bool Form_Return::RunFormFiling(int formId, CString& xml, const QString& infoText)
{
    ShellContext* context = Context();
    CT1AppConfig* config = context ? &context->Config() : nullptr;
    const QString number = config ? QString(config->m_BusinessEFileNum) : QString();
    const QString password = config ? QString(config->m_BusinessEFilePassword) : QString();
    CString sin, first, last;
    m_pData->GetInfoText(1, sin);
    m_pData->GetInfoText(11, first);
    m_pData->GetInfoText(12, last);

    CFormFilingDlg dialog(number, password, formId, &xml, m_pData, this);
    if (context)
        dialog.SetShellSettings(config, context->RunFolder(),
                                ProductWebConfig::HttpsAddress(context->Web().m_ProductWebSite,
                                                               QLatin1String(CFormFilingDlg::kFaqPath)));
    dialog.SetFilingKind(QString(first) + QLatin1Char(' ') + QString(last), QString(sin));
    if (formId == kT185)
        dialog.SetInfoText(infoText);
    dialog.exec();
    return dialog.isFiled();
}

int Form_Return::SubmitPadAgreement()
{
    if (!CertificationSwitches::Pad) {
        ShowFilingNotice(tr("Brindlewharf pre-certified version"), tr(kCertificationNotice));
        return 1;
    }
    UpdatePagesFromDoc();
    if (!m_pData->HasForm(kT1) || !m_pData->HasForm(kT185)) {
        AppMsgInformation(tr("Make sure that you completed form T185 in the return."), this);
        return 1;
    }
    std::list<ValidationGroup> groups;
    if (m_pData->ValidateT185PAD(kEdition, groups) > 0) {
        DlgValidationMsgs dialog(this);
        dialog.SetMessages(QStringLiteral("T185 PAD Errors Found"), groups, false, QString(), {});
        dialog.resize(kValidationWidth, kValidationHeight);
        dialog.exec();
        return 1;
    }
    CString xml, info;
    const int code = m_pData->GetT185PadXMLContent(xml, info);
    if (code != 0) {
        AppMsgInformation(tr("%1 message creation failed, error code=[%2].").arg(QStringLiteral("T183 PAD")).arg(code),
                          this);
        return 1;
    }
    if (RunFormFiling(kT185, xml, QString(info)))
        SaveReturnFile(true);
    UpdatePagesFromDoc();
    return 0;
}

int Form_Return::FileT1135Online()
{
    if (!CertificationSwitches::T1135) {
        ShowFilingNotice(tr("Brindlewharf pre-certified version"), tr(kCertificationNotice));
        return 1;
    }
    UpdatePagesFromDoc();
    if (!m_pData->HasForm(kT1135)) {
        AppMsgInformation(tr("Please add form T1135 into tax return first!"), this);
        return 1;
    }
    if (ValidateFormForFiling(kEdition, 'e') > 0)
        return 1;
    QString doc;
    const int code = m_pData->BuildT1135Xml(doc);
    if (code != 0) {
        AppMsgInformation(
            tr("%1 message creation failed, error code=[%2].").arg(QStringLiteral("T1135 Filing")).arg(code), this);
        return 1;
    }
    CString xml(doc);
    // The statement's outcome is recorded on the form; the user saves it.
    RunFormFiling(kT1135, xml, QString());
    UpdatePagesFromDoc();
    return 0;
}

int Form_Return::FileT1013Online()
{
    UpdatePagesFromDoc();
    if (!m_pData->HasForm(kT1013)) {
        AppMsgInformation(tr("Please add form T1013 into tax return first!"), this);
        return 1;
    }
    if (ValidateFormForFiling(kEdition, 'a') > 0)
        return 1;
    CString first, last;
    m_pData->GetInfoText(11, first);
    m_pData->GetInfoText(12, last);
    {
        DlgFilingTerm terms(kT1013, this);
        terms.SetTerms(tr("I agree to the terms and conditions"), QString(),
                       tr("Authorizing/Cancelling a Representaive for ") + QString(first) + QLatin1Char(' ')
                           + QString(last),
                       ":/net/net/termt1013.txt");
        if (terms.exec() != QDialog::Accepted)
            return 1;
    }
    CString xml;
    const int code = m_pData->BuildT1013Xml(xml);
    if (code != 0) {
        AppMsgInformation(
            tr("%1 message creation failed, error code=[%2].").arg(QStringLiteral("T1013 E-Auth")).arg(code), this);
        return 1;
    }
    if (RunFormFiling(kT1013, xml, QString()))
        SaveReturnFile(true);
    UpdatePagesFromDoc();
    return 0;
}
