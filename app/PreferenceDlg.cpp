#include "PreferenceDlg.h"
#include "CT1AppConfig.h"
#include "PasswordConfirmDlg.h"
#include "ShellContext.h"
#include "ui_PreferenceDlg.h"
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QUrl>

namespace {
void setAssessment(int value, QRadioButton* preparer, QRadioButton* taxpayer)
{
    // An exclusive group cannot clear its last button by itself.
    QButtonGroup* group = preparer->group();
    const bool exclusive = group && group->exclusive();
    if (group)
        group->setExclusive(false);
    preparer->setChecked(value == 0);
    taxpayer->setChecked(value == 1);
    if (group)
        group->setExclusive(exclusive);
}

void readAssessment(int& value, const QRadioButton* preparer, const QRadioButton* taxpayer)
{
    if (preparer->isChecked())
        value = 0;
    else if (taxpayer->isChecked())
        value = 1;
}

QString link(const QString& url)
{
    const QString shown = url.toHtmlEscaped();
    return QStringLiteral("<html><head/><body><p><a href=\"%1\"><span style=\" text-decoration: underline; "
                          "color:#0000ff;\">%1</span></a></p></body></html>")
        .arg(shown);
}
} // namespace

PreferenceDlg::PreferenceDlg(ShellContext& context, QWidget* parent)
    : QDialog(parent), ui(new Ui::PreferenceDlg), m_context(context)
{
    ui->setupUi(this);
    setWindowTitle(tr("Preference"));
    CompleteServiceTexts();
    FillFields();
}

PreferenceDlg::~PreferenceDlg() { delete ui; }

void PreferenceDlg::CompleteServiceTexts()
{
    const CT1AppConfig& c = m_context.Config();
    const QString server = QString(c.m_VelmoraServer).trimmed();
    QUrl home = QUrl::fromUserInput(server);
    if (home.scheme() != QLatin1String("https"))
        home = QUrl();
    const QString domain = home.isValid() ? home.host() : QString();
    // Without a configured service the texts speak of it in general words, never with a gap.
    const QString service = domain.isEmpty() ? tr("the e-signature service") : domain;

    ui->tabWidget->setTabText(ui->tabWidget->indexOf(ui->tabVelMora), domain.isEmpty() ? tr("E-Signature") : domain);
    const QString integration = domain.isEmpty()
                                    ? tr("E-Signature/E-Delivery/Filing Report Integration")
                                    : tr("E-Signature/E-Delivery/Filing Report Integration, by") + QLatin1Char(' ')
                                          + domain.toHtmlEscaped();
    ui->label_33->setText(
        QStringLiteral("<html><head/><body><p><span style=\" font-weight:600;\">%1</span></p></body></html>")
            .arg(integration));
    ui->label_27->setText(tr("User Email/Password are login credentials for") + QLatin1Char(' ') + service
                          + QLatin1Char(':'));
    ui->chkFilingReport->setText(tr("Enable filing report to") + QLatin1Char(' ') + service
                                 + tr(", you can easily search filing records later."));
    ui->label_30->setText(home.isValid() ? link(home.toString()) : QString());
    ui->label_30->setVisible(home.isValid());

    const QString faq = ProductWebConfig::HttpsAddress(m_context.Web().m_ProductWebSite,
                                                       QStringLiteral("/faq/index.php?action=artikel&cat=1&id=266"));
    ui->lblHelpLink->setText(faq.isEmpty() ? QString() : link(faq));
    // "please read this FAQ link:" only above a link.
    ui->label_28->setVisible(!faq.isEmpty());
    ui->lblHelpLink->setVisible(!faq.isEmpty());
    // The links are shown, not followed from here.
    ui->label_30->setOpenExternalLinks(false);
    ui->lblHelpLink->setOpenExternalLinks(false);
}

void PreferenceDlg::FillFields()
{
    const CT1AppConfig& c = m_context.Config();
    ui->edtFolderRetFiles->setText(c.m_RetPath);
    ui->edtFolderPdfFiles->setText(c.m_RetPdfPath);
    ui->chkPdfSavedWithRet->setChecked(c.m_nPdfPathSameAsRet != 0);
    ui->chkTestCompatiblity->setChecked(c.m_nCompabEnable != 0);
    ui->lineEditCompatibility->setText(c.m_CompabWord);
    if (c.m_bMODEDEBUG && !c.m_bEnableGenPrint) {
        ui->chkTestCompatiblity->hide();
        ui->lineEditCompatibility->hide();
    }
    ui->edtBusiName->setText(c.m_BusinessName);
    ui->edtStreetAddr->setText(c.m_BusinessAddr);
    ui->edtCity->setText(c.m_BusinessCity);
    ui->edtProv->setText(c.m_BusinessProv);
    ui->edtPostcode->setText(c.m_BusinessPostcode);
    ui->edtPhone->setText(c.m_BusinessPhone);
    ui->edtEFilerID->setText(c.m_BusinessEFileNum);
    ui->edtEFilerPswd->setText(c.m_BusinessEFilePassword);
    ui->edtEFilerPswd->installEventFilter(this);
    ui->edtDiscounterID->setText(c.m_DiscounterCode);
    setAssessment(c.m_nPreAssessment, ui->rdoPreAssessPreparer, ui->rdoPreAssessTaxPayer);
    setAssessment(c.m_nPostAssessment, ui->rdoPostAssessPreparer, ui->rdoPostAssessTaxPayer);
    ui->chkInclClientLetter->setChecked(c.m_nPrntClientLetter != 0);
    ui->chkSaveBakFile->setChecked(c.m_nSaveBackup != 0);
    ui->edtT1013RepID->setText(c.m_T1013RepID);
    ui->edtT1013FirstName->setText(c.m_T1013RepFirstName);
    ui->edtT1013LastName->setText(c.m_T1013RepLastName);
    ui->edtT1013GrpID->setText(c.m_T1013GroupID);
    ui->edtT1013GrpName->setText(c.m_T1013GroupName);
    ui->edtT1013BN->setText(c.m_T1013BusiNumber);
    ui->edtT1013BName->setText(c.m_T1013BusiName);
    ui->edtT1013Phone->setText(c.m_T1013Phone);
    ui->edtT1013Fax->setText(c.m_T1013Fax);
    ui->edtT1013Addr->setText(c.m_T1013MailAddr);
    ui->chkFilingReport->setChecked(c.m_bFilingReport);
    ui->chkCustomizedClientLetter->setChecked(c.m_bCustomizedClientLetter);
    ui->edtFromEmail->setText(c.m_VMFromEmail);
    ui->edtUserEmail->setText(c.m_VelmoraEmail);
    ui->edtUserPswd->setText(c.m_VelmoraPswd);
}

bool PreferenceDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->edtEFilerPswd)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu)
        return true;
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste))
        return true;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    AskEFilerPassword();
    return true;
}

void PreferenceDlg::AskEFilerPassword()
{
    PasswordConfirmDlg dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        ui->edtEFilerPswd->setText(dialog.Password());
}

void PreferenceDlg::ChooseFolder(QLineEdit* field)
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Folder (need write access)"),
                                                             field->text(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        field->setText(QDir::toNativeSeparators(folder));
}

void PreferenceDlg::on_btnBrowseRetFilesFolder_clicked() { ChooseFolder(ui->edtFolderRetFiles); }

void PreferenceDlg::on_btnBrowsePdfFilesFolder_clicked() { ChooseFolder(ui->edtFolderPdfFiles); }

void PreferenceDlg::on_btnApply_clicked()
{
    CT1AppConfig& c = m_context.Config();
    c.m_RetPath = ui->edtFolderRetFiles->text();
    c.m_RetPdfPath = ui->edtFolderPdfFiles->text();
    c.m_nPdfPathSameAsRet = ui->chkPdfSavedWithRet->isChecked() ? 1 : 0;
    c.m_nCompabEnable = ui->chkTestCompatiblity->isChecked() ? 1 : 0;
    c.m_CompabWord = ui->lineEditCompatibility->text();
    c.m_BusinessName = ui->edtBusiName->text();
    c.m_BusinessAddr = ui->edtStreetAddr->text();
    c.m_BusinessCity = ui->edtCity->text();
    c.m_BusinessProv = ui->edtProv->text();
    c.m_BusinessPostcode = ui->edtPostcode->text();
    c.m_BusinessPhone = ui->edtPhone->text();
    c.m_BusinessEFileNum = ui->edtEFilerID->text();
    c.m_BusinessEFilePassword = ui->edtEFilerPswd->text();
    c.m_DiscounterCode = ui->edtDiscounterID->text();
    readAssessment(c.m_nPreAssessment, ui->rdoPreAssessPreparer, ui->rdoPreAssessTaxPayer);
    readAssessment(c.m_nPostAssessment, ui->rdoPostAssessPreparer, ui->rdoPostAssessTaxPayer);
    c.m_nPrntClientLetter = ui->chkInclClientLetter->isChecked() ? 1 : 0;
    c.m_nSaveBackup = ui->chkSaveBakFile->isChecked() ? 1 : 0;
    c.m_T1013RepID = ui->edtT1013RepID->text();
    c.m_T1013RepFirstName = ui->edtT1013FirstName->text();
    c.m_T1013RepLastName = ui->edtT1013LastName->text();
    c.m_T1013GroupID = ui->edtT1013GrpID->text();
    c.m_T1013GroupName = ui->edtT1013GrpName->text();
    c.m_T1013BusiNumber = ui->edtT1013BN->text();
    c.m_T1013BusiName = ui->edtT1013BName->text();
    c.m_T1013Phone = ui->edtT1013Phone->text();
    c.m_T1013Fax = ui->edtT1013Fax->text();
    c.m_T1013MailAddr = ui->edtT1013Addr->text();
    c.m_bFilingReport = ui->chkFilingReport->isChecked();
    c.m_bCustomizedClientLetter = ui->chkCustomizedClientLetter->isChecked();
    c.m_VelmoraEmail = ui->edtUserEmail->text();
    c.m_VelmoraPswd = ui->edtUserPswd->text();
    c.m_VMFromEmail = ui->edtFromEmail->text();
    m_context.SavePreferences();
    accept();
}

void PreferenceDlg::on_btnCancel_clicked() { reject(); }
