// The print road of a return tab: the print options, saving and recalculating, the output
// folder and the report maker behind the Java report bridge.
#include "AppMessages.h"
#include "CT1AppConfig.h"
#include "DlgPrintOption_Info.h"
#include "DlgVelmoraAfterPrint.h"
#include "FolderView.h"
#include "FormkitFolders.h"
#include "Form_Return.h"
#include "JavaReportBridge.h"
#include "ReturnFileData.h"
#include "ShellContext.h"
#include "ValidationGroup.h"
#include "VelmoraClient.h"
#include "ui_Form_Return.h"
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <list>

namespace {
constexpr int kFlagClientLetter = 36;  // bits 4 and 32 together
constexpr int kFlagInvoice = 8;
constexpr int kFlagFullSin = 16;

// Results of PrintReturn besides the bridge's codes.
constexpr int kPrintNoContext = 1;
constexpr int kPrintNeverSaved = 2;
constexpr int kPrintNotSaved = 3;
constexpr int kPrintNoFolder = 4;
constexpr int kPrintEmptyFile = 5;
constexpr int kPrintCancelled = 6;

QString reportFailureText(int code)
{
    switch (code) {
    case JavaReportBridge::kReadFailed:
        return QCoreApplication::translate("Form_Return", "Brindlewharf cannot generate .pdf file, check if output "
                                                          "folder pathname contains non-English characters.");
    case JavaReportBridge::kWriteFailed:
        return QCoreApplication::translate(
            "Form_Return", "The output PDF file is now opened by another application, e.g. Acrobat Reader. Please "
                           "close the PDF file and try generate PDF file again.\nor anti-virus software blocks pdf "
                           "file generation.");
    default:
        return QCoreApplication::translate("Form_Return", "Print error happend");
    }
}
} // namespace

int GetSelectedTreeEntry(const FolderView* tree, int& section, int& entryType, int& instanceId)
{
    tree->GetSelection(section, entryType, instanceId);
    if (section == FolderView::kCategoryNote)
        entryType = 0;
    return section;
}

bool Form_Return::HasValidationErrors()
{
    std::list<ValidationGroup> groups;
    QString name;
    m_pData->ValidatePerson(0, groups, name, false);
    m_pData->ValidatePerson(0, groups, name, true);
    return !groups.empty();
}

int Form_Return::PrintWithOptions(QString* pdfPath)
{
    if (HasValidationErrors()
        && !AppMsgQuestion(tr("Do you still want to generate the printable file? Click 'Yes' button to continue "
                              "print."),
                           this))
        return kPrintCancelled;

    ShellContext* context = Context();
    DlgPrintOption_Info dialog(true, context ? context->Config().m_nPrntClientLetter : 0, this);
    if (dialog.exec() != QDialog::Accepted)
        return kPrintCancelled;
    const PrintOptionValues& options = DlgPrintOption_Info::Values();
    if (options.condensed)
        return PrintReturn(1, 0, 0, 0, 0, 0, nullptr);

    if (context && context->Config().m_bCustomizedClientLetter && !context->ClientLetterFetched()) {
        const int fetched = fetchCustomizedClientLetter(*context, this, QString(context->Config().m_PDFPATH),
                                                        QString(context->Config().m_XMLPATH));
        context->SetClientLetterFetched(true);
        if (fetched == kVelmoraTemplateDeployed)
            AppMsgInformation(tr("Customized client letter is deployed!"), this);
    }

    int flags = 0;
    if (options.clientLetter)
        flags += kFlagClientLetter;
    if (options.invoice)
        flags += kFlagInvoice;
    if (options.fullSin)
        flags += kFlagFullSin;

    int section = 0, entryType = 0, instance = 0;
    if (options.currentFormOnly) {
        GetSelectedTreeEntry(ui->treeFolderView, section, entryType, instance);
        if (section != FolderView::kCategoryForm)
            instance = 0;
    }
    if (context && context->Config().m_bMODEDEBUG && context->Config().m_bEnableGenPrint)
        AppMsgInformation(
            QStringLiteral("print category - %3 formtype %1 formid %2").arg(entryType).arg(instance).arg(section), this);
    return PrintReturn(0, 0, section, entryType, instance, flags, pdfPath);
}

int Form_Return::PrintReturn(int mode, int, int category, int entryType, int formInstance, int flags,
                             QString* pdfPath)
{
    ShellContext* context = Context();
    if (!context)
        return kPrintNoContext;
    CT1AppConfig& config = context->Config();
    JavaReportBridge* bridge = GetJavaReportBridge();

    SetWaitCursor();
    const int started = bridge->Start(config, QCoreApplication::applicationDirPath());
    QGuiApplication::restoreOverrideCursor();
    if (started != 0) {
        AppMsgInformation(tr("Print environment error, error code is %1.").arg(started), this);
        return started;
    }
    if (!HasFile()) {
        AppMsgInformation(tr("Please save tax return to a tax return file first by menu Start | Save or Start | Save "
                             "As."),
                          this);
        return kPrintNeverSaved;
    }

    // The maker reads the file: it must hold what the tab shows, calculated.
    QString file;
    if (SaveToFile(file, false) != kSaved) {
        AppMsgInformation(SaveFailedText(file), this);
        return kPrintNotSaved;
    }
    Recalculate();
    if (SaveToFile(file, false) != kSaved) {
        AppMsgInformation(SaveFailedText(file), this);
        return kPrintNotSaved;
    }
    UpdatePagesFromDoc();

    QString folder = config.m_nPdfPathSameAsRet ? m_strFolder : QString(config.m_RetPdfPath);
    if (!makeFolderExists(folder)) {
        AppMsgInformation(tr("Brindlewharf cannot open or create the file folder for printable tax form (.pdf) file."),
                          this);
        return kPrintNoFolder;
    }

    const int spouse = m_pData->GetCurrentIndex() == ReturnFileData::kPerson2 ? 1 : 0;
    const int instance = mode == 1 ? 0 : formInstance;
    CString written;
    SetWaitCursor();
    int result = bridge->MakeReport(file, spouse, mode, category, instance, flags, folder, written);
    // Only a PDF that could not be written may do better elsewhere: the local data folder is
    // always the user's to write. Every other failure would only repeat itself.
    if (result == JavaReportBridge::kWriteFailed && !context->DataFolder().isEmpty()) {
        QString local = context->DataFolder();
        result = bridge->MakeReport(file, spouse, mode, category, instance, flags, local, written);
    }
    QGuiApplication::restoreOverrideCursor();
    qInfo().noquote() << QStringLiteral("output pdf name:") + QString(written);

    if (result != 0) {
        AppMsgInformation(tr("%1, error code is %2.").arg(reportFailureText(result)).arg(result), this);
        return result;
    }
    const QFileInfo pdf(written);
    if (!pdf.isFile() || pdf.size() <= 0) {
        AppMsgInformation(tr("PDF file is created with zero content, usually it means anti-virus software blocks file "
                             "generation."),
                          this);
        return kPrintEmptyFile;
    }
    const QString nativePdf = QDir::toNativeSeparators(pdf.absoluteFilePath());
    if (pdfPath)
        *pdfPath = nativePdf;
    OfferPdfToTaxpayer(entryType, nativePdf);
    return 0;
}

void Form_Return::OfferPdfToTaxpayer(int entryType, const QString& pdf)
{
    const bool authorisation = entryType == 53 || entryType == 96 || entryType == 117;
    CString email;
    m_pData->GetInfoText(15, email);
    if (email.IsEmpty())
        m_pData->GetInfoText(16, email);
    // "file:///" and the path with forward slashes (a path from the root gives its own slash).
    QString path = pdf;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    DlgVelmoraAfterPrint dialog(authorisation ? 0 : 1, QStringLiteral("file:///") + path, email, this);
    dialog.setWindowTitle(tr("Generate Printable Return File"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    CString sin, firstName;
    m_pData->GetInfoText(1, sin);
    m_pData->GetInfoText(11, firstName);
    if (!authorisation) {
        SendForEDelivery(this, entryType, dialog.toEmail, sin, firstName, pdf);
        return;
    }
    int signDate = 0;
    bool dateFlag = false;
    if (entryType == 96)
        dateFlag = m_pData->GetInfoValue(10003, signDate) && signDate > 0;
    else if (entryType == 117)
        dateFlag = m_pData->GetInfoValue(10004, signDate) && signDate > 0;
    SendForESignature(this, entryType, dateFlag, dialog.toEmail, sin, firstName, pdf);
}
