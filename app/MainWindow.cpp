#include "MainWindow.h"
#include "DlgTDDMain.h"
#include "TddHttpServer.h"
#include "DlgFindFiles.h"
#include "ActionShowReturn.h"
#include "AppMessages.h"
#include "CT1AppConfig.h"
#include "DlgCoupleReturn_tab1.h"
#include "DlgImportOption_Info.h"
#include "DlgMsgWithLink.h"
#include "DlgSendFileForHelp.h"
#include "Form_Return.h"
#include "FormkitFolders.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "NewReturnWizard.h"
#include "PriorYearImportOptions.h"
#include "ReturnFileData.h"
#include "NewVersionCheck.h"
#include "PreferenceDlg.h"
#include "PreparerSettingsSource.h"
#include "ReturnTabWidget.h"
#include "ShellContext.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"
#include "WizardBase.h"
#include "ui_MainWindow.h"
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>

const char MainWindow::kReleaseDate[] = "2026-03-03";

namespace {
MainWindow* g_mainWindow = nullptr;

const char kProductForNetFile[] = "Brindlewharf 2025 for NetFile (Special)";
const char kProductForEFile[] = "Brindlewharf 2025 for EFile";

QString commandName(const QAction* action)
{
    QString text = action ? action->text() : QString();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String(" ...")))
        text.chop(4);
    return text;
}
} // namespace

MainWindow::MainWindow(std::unique_ptr<ShellContext> context, QWidget* parent) : MainWindow(*context, parent)
{
    m_ownedContext = std::move(context);
}

MainWindow::MainWindow(ShellContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), ui(new Ui::MainWindow)
{
    if (!g_mainWindow)
        g_mainWindow = this;
    ui->setupUi(this);
    SetUpToolBar();
    connect(ui->actionSend_Return_File_to_Corvantis, &QAction::triggered, this, &MainWindow::onSendReturnFile);
    connect(ui->actionSend_Log_File_for_Help, &QAction::triggered, this, &MainWindow::onSendLogFile);

    const CT1AppConfig& config = m_context.Config();
    InstallPreparerSettings(&config);
    if (config.m_bEnableGenPrint) {
        m_pGenPrintAction = ui->menuHelp->addAction(tr("Generate Print Files"));
        connect(m_pGenPrintAction, &QAction::triggered, this, &MainWindow::actionGeneratePrintFiles);
    }

    m_pStartPage = new ViewIntroduction(m_context, this, ui->stackedWidget);
    ui->stackedWidget->addWidget(m_pStartPage);
    ui->stackedWidget->setCurrentWidget(m_pStartPage);

    m_pFillerLabel = new QLabel(this);
    m_pFillerLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pSummaryLabel = new QLabel(this);
    m_pSummaryLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without stretch, so that the bar's messages ("File saved", ...) keep the room left of
    // them; the summary may take at most half the bar (see resizeEvent).
    statusBar()->addPermanentWidget(m_pFillerLabel, 0);
    statusBar()->addPermanentWidget(m_pSummaryLabel, 0);

    ConnectActions();

    bool isNumber = false;
    const int size = QString(config.m_FontSize).trimmed().toInt(&isNumber, 10);
    m_nFontSize = isNumber && size >= kMinFontSize && size <= kMaxFontSize ? size : 12;

    ui->actionInternetFiling->setText(tr("EFile to CRA"));
    connect(ui->actionSend_RC71_for_E_Signature, &QAction::triggered, this, &MainWindow::on_SendRC71ESignature);

    SetUpVersionCheck();
    UpdateTitleAndActions();
}

MainWindow::~MainWindow()
{
    // The pages go before the context they refer to.
    ui->stackedWidget->close();
    qDeleteAll(ReturnTabs());
    delete m_pStartPage;
    m_pStartPage = nullptr;
    delete ui;
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
    RemovePreparerSettings(&m_context.Config());
}

MainWindow* GetMainWindow()
{
    if (!g_mainWindow) {
        TabWndApp* app = GetTabWndApp();
        if (app)
            new MainWindow(ShellContext::FromApp(*app), nullptr);
    }
    return g_mainWindow;
}

void MainWindow::SetUpToolBar()
{
    struct Entry {
        QAction* action;
        QStyle::StandardPixmap icon;
        const char* iconText;
    };
    const Entry first[] = {
        {ui->actionNew, QStyle::SP_FileIcon, "&New"},
        {ui->actionOpen_File, QStyle::SP_DialogOpenButton, "&Open"},
        {ui->actionImport_Prior_Year_s_Return, QStyle::SP_ArrowDown, "&Import"},
        {ui->actionFind_Return_Files, QStyle::SP_FileDialogContentsView, "&Find Return"},
        {ui->actionSave_Return, QStyle::SP_DialogSaveButton, "&Save"},
        {ui->actionClose_Return, QStyle::SP_DialogCloseButton, "&Close"},
        {ui->actionMaximize_View, QStyle::SP_TitleBarMaxButton, "&Toggle"},
        {ui->actionOptimize, QStyle::SP_BrowserReload, "&Optimize"},
    };
    const Entry second[] = {
        {ui->actionAdd_a_Tax_Form, QStyle::SP_FileDialogNewFolder, "+&Form"},
        {ui->actionValidate_Return, QStyle::SP_DialogApplyButton, "&Validate"},
        {ui->actionInternetFiling, QStyle::SP_DriveNetIcon, "EFile Return"},
        {ui->actionGenerate_Print_pdf_Files, QStyle::SP_DriveHDIcon, "Generate &Print"},
    };
    const Entry third[] = {
        {ui->actionPreference, QStyle::SP_FileDialogDetailedView, "&Preference"},
        {ui->actionAbout_Corvantis, QStyle::SP_MessageBoxInformation, "&About"},
    };
    ui->toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto add = [this](const Entry& e) {
        e.action->setIcon(style()->standardIcon(e.icon));
        e.action->setIconText(tr(e.iconText));
        ui->toolBar->addAction(e.action);
    };
    for (const Entry& e : first)
        add(e);
    ui->toolBar->addSeparator();
    for (const Entry& e : second)
        add(e);
    ui->toolBar->addSeparator();
    for (const Entry& e : third)
        add(e);
}

void MainWindow::ConnectActions()
{
    connect(ui->actionNew, &QAction::triggered, this, &MainWindow::actionNewReturn);
    connect(ui->actionOpen_File, &QAction::triggered, this, &MainWindow::actionOpenReturn);
    connect(ui->actionSave_Return, &QAction::triggered, this, &MainWindow::actionSaveReturn);
    connect(ui->actionClose_Return, &QAction::triggered, this, &MainWindow::actionCloseReturn);
    connect(ui->actionQuit, &QAction::triggered, this, &MainWindow::actionQuit);
    connect(ui->actionAbout_Corvantis, &QAction::triggered, this, &MainWindow::actionAbout);
    connect(ui->actionAdd_a_tax_note, &QAction::triggered, this, &MainWindow::onAdd_a_tax_note);
    connect(ui->actionSlip_summary, &QAction::triggered, this, &MainWindow::onSlipSummary);
    connect(ui->actionAdd_T4FHSA_slip, &QAction::triggered, this, &MainWindow::onAddSlip_T4FHSA);
    connect(ui->actionWelcome, &QAction::triggered, this, &MainWindow::actionShowWelcome);
    connect(ui->actionDirect_deposit_form, &QAction::triggered, this, &MainWindow::on_HelpDirectDepositForm);
}

void MainWindow::SetUpVersionCheck()
{
    m_pVersionCheck = new NewVersionCheck(this);
    m_pVersionCheck->SetHost(m_context.Web().m_InfoHost);
    m_pVersionCheck->SetDebugMode(m_context.Config().m_bMODEDEBUG);
    connect(m_pVersionCheck, &NewVersionCheck::newVersionFound, this, &MainWindow::ShowNewVersion);
}

void MainWindow::ShowNewVersion(const QString&)
{
    AppMsgInformation(NewVersionCheck::NewVersionText(m_context.Web().WebSiteAddress()), this);
}

QList<QAction*> MainWindow::ReturnBoundActions() const
{
    return {ui->actionSave_Return,
            ui->actionClose_Return,
            ui->actionDe_Couple_Return_1to2,
            ui->actionSet_Return_for_ReFile,
            ui->actionAdd_T3_slip,
            ui->actionAdd_T4_slip,
            ui->actionAdd_T5_slip,
            ui->actionShare_Form_to_Spouse,
            ui->actionAdd_a_Tax_Form,
            ui->actionAdd_a_tax_note,
            ui->actionArrange_Order_of_Tax_Forms,
            ui->actionTax_Planning,
            ui->actionOptimize,
            ui->actionValidate_Return,
            ui->actionGenerate_Print_pdf_Files,
            ui->actionInternetFiling,
            ui->actionSubmit_PAD_Pre_authorized_Debit,
            ui->actionSend_T183_for_E_Signature,
            ui->actionSend_RC71_for_E_Signature,
            ui->actionSend_Return_File_to_Corvantis};
}

void MainWindow::UpdateTitleAndActions()
{
    const QString base = QStringLiteral("%1 (Special)").arg(AppTitle);
    ReturnTabWidget* tab = CurrentReturnTab();
    if (tab) {
        setWindowTitle(QStringLiteral("%1 - %2").arg(base, tab->GetDisplayName()));
        tab->UpdateResultLines();
    } else {
        setWindowTitle(QStringLiteral("%1 - Release date: %2").arg(base, QLatin1String(kReleaseDate)));
        SetReturnSummaryText(QString());
    }
    for (QAction* action : ReturnBoundActions())
        action->setEnabled(tab != nullptr);
}

void MainWindow::SetReturnSummaryText(const QString& text)
{
    m_pSummaryLabel->setText(text);
    // A summary cut short by a narrow window can still be read whole.
    m_pSummaryLabel->setToolTip(text);
}

QString MainWindow::ReturnSummaryText() const { return m_pSummaryLabel->text(); }

bool MainWindow::CanOpenAnotherReturn()
{
    if (m_nOpenReturns < kMaxOpenReturns)
        return true;
    AppMsgInformation(tr("Maximum number of returns are opened already. Please click 'Close' button on top to close a "
                         "return first!"),
                      this);
    return false;
}

ReturnTabWidget* MainWindow::CurrentReturnTab() const
{
    return qobject_cast<ReturnTabWidget*>(ui->stackedWidget->currentWidget());
}

QList<ReturnTabWidget*> MainWindow::ReturnTabs() const
{
    QList<ReturnTabWidget*> tabs;
    for (int i = 0; i < ui->stackedWidget->count(); ++i)
        if (auto* tab = qobject_cast<ReturnTabWidget*>(ui->stackedWidget->widget(i)))
            tabs << tab;
    return tabs;
}

namespace {
// One text per file on disk: links and "." or ".." in a path lead to the same text.
QString fileIdentity(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
} // namespace

Form_Return* MainWindow::FindReturnTabOfFile(const QString& path) const
{
    if (path.isEmpty())
        return nullptr;
    const QString wanted = fileIdentity(path);
    for (ReturnTabWidget* tab : ReturnTabs()) {
        auto* form = qobject_cast<Form_Return*>(tab);
        if (!form || !form->HasFile())
            continue;
        QString own;
        form->GetFilePath(own);
        if (fileIdentity(own) == wanted)
            return form;
    }
    return nullptr;
}

bool MainWindow::ShowReturnTabOfFile(const QString& path)
{
    Form_Return* tab = FindReturnTabOfFile(path);
    if (!tab)
        return false;
    ShowReturnTab(tab);
    statusBar()->showMessage(tr("The return file is open already"));
    return true;
}

int MainWindow::AddReturnTab(int code, const QFileInfo* file, ReturnFileData* data)
{
    if (!data)
        return 0;
    auto* tab = new Form_Return(file, data, this, ui->stackedWidget, m_nOpenReturns + 1, code, m_nFontSize);
    return AddReturnTab(tab);
}

int MainWindow::AddReturnTab(ReturnTabWidget* tab)
{
    if (!tab)
        return 0;
    ++m_nOpenReturns;
    ui->stackedWidget->addWidget(tab);
    ui->stackedWidget->setCurrentWidget(tab);
    if (ActionShowReturn* action = tab->ShowAction()) {
        ui->menuWindows->addAction(action);
        connect(action, &QAction::triggered, this, &MainWindow::actionShowReturn);
    }
    UpdateTitleAndActions();
    return 0;
}

void MainWindow::ShowReturnTab(ReturnTabWidget* tab)
{
    ui->stackedWidget->setCurrentWidget(tab);
    UpdateTitleAndActions();
}

void MainWindow::actionShowWelcome()
{
    ui->stackedWidget->setCurrentWidget(m_pStartPage);
    UpdateTitleAndActions();
}

void MainWindow::actionShowReturn()
{
    auto* action = qobject_cast<ActionShowReturn*>(sender());
    if (!action || !action->ReturnTab() || ui->stackedWidget->indexOf(action->ReturnTab()) < 0)
        return;
    ShowReturnTab(action->ReturnTab());
}

ReturnTabWidget* MainWindow::ReturnTabForCommand(bool commit)
{
    ReturnTabWidget* tab = CurrentReturnTab();
    if (!tab || m_nOpenReturns <= 0)
        return nullptr;
    if (commit)
        tab->CommitCurrentPage();
    return tab;
}

Form_Return* MainWindow::FormReturnForCommand(bool commit)
{
    return qobject_cast<Form_Return*>(ReturnTabForCommand(commit));
}

bool MainWindow::CloseReturnTab(ReturnTabWidget* tab)
{
    tab->CommitCurrentPage();
    if (!tab->QueryClose())
        return false;
    ui->stackedWidget->removeWidget(tab);
    if (ActionShowReturn* action = tab->ShowAction())
        ui->menuWindows->removeAction(action);
    tab->deleteLater();
    --m_nOpenReturns;
    const QList<ReturnTabWidget*> rest = ReturnTabs();
    ui->stackedWidget->setCurrentWidget(rest.isEmpty() ? static_cast<QWidget*>(m_pStartPage) : rest.first());
    UpdateTitleAndActions();
    return true;
}

void MainWindow::actionCloseReturn()
{
    ReturnTabWidget* tab = ReturnTabForCommand(false);
    if (tab)
        CloseReturnTab(tab);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Every return with unsaved work gets its own closing question, shown on its own tab;
    // a return that was never saved to a file counts as unsaved work.
    for (ReturnTabWidget* tab : ReturnTabs()) {
        if (!tab->IsChanged() && tab->HasFile())
            continue;
        ShowReturnTab(tab);
        if (!CloseReturnTab(tab)) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void MainWindow::actionQuit()
{
    // Through the close event, so that no unsaved return is dropped without a question.
    close();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_pVersionCheck->IsRunning())
        m_pVersionCheck->Start();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_pSummaryLabel->setMaximumWidth(qMax(1, width() / 2));
}

void MainWindow::NotAvailableYet(const QAction* command)
{
    AppMsgInformation(tr("\"%1\" is not available in this version yet.").arg(commandName(command)), this);
}

// --- Start menu -------------------------------------------------------------------------

namespace {
constexpr int kTaxYear = 2025;
constexpr int kTaxYearItem = 995;
constexpr int kCoupleWizardWidth = 700;
constexpr int kCoupleWizardHeight = 370;

void discard(ReturnFileData* data)
{
    if (!data)
        return;
    data->FreeData();
    delete data;
}
} // namespace

QString MainWindow::FindFilesResultsPath() const
{
    if (TabWndApp* app = GetTabWndApp()) {
        CString path;
        app->GetLogFilePath(path, 2);
        return QString(path);
    }
    return QDir(m_context.RunFolder()).filePath(QStringLiteral("findfiles.csv"));
}

QString MainWindow::LastPath(bool import) const
{
    if (TabWndApp* app = GetTabWndApp())
        return QString(import ? app->m_strLastImportPath : app->m_strLastOpenPath);
    return import ? m_strLastImportPath : m_strLastOpenPath;
}

void MainWindow::SetLastPath(bool import, const QString& folder)
{
    (import ? m_strLastImportPath : m_strLastOpenPath) = folder;
    if (TabWndApp* app = GetTabWndApp())
        (import ? app->m_strLastImportPath : app->m_strLastOpenPath) = CString(folder);
}

void MainWindow::actionNewReturn()
{
    if (!CanOpenAnotherReturn())
        return;
    std::unique_ptr<ReturnFileData> data = runNewReturnWizard(this);
    if (!data)
        return;
    WaitCursor wait;
    AddReturnTab(-1, nullptr, data.release());
}

void MainWindow::actionOpenReturn()
{
    if (!CanOpenAnotherReturn())
        return;
    QString folder = LastPath(false);
    if (folder.isEmpty())
        folder = QString(m_context.Config().m_RetPath);
    QFileDialog dialog(this, tr("Open Return File"), folder, tr("*.r25 Return files (*.r25);;All files (*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenReturnFile(dialog.selectedFiles().first());
}

void MainWindow::OpenReturnFile(const QString& path)
{
    // One tab per file: two tabs on one file would overwrite each other's edits.
    if (ShowReturnTabOfFile(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AppMsgInformation(tr("Open return file failed!"), this);
        return;
    }
    ReturnFileData* data = nullptr;
    int result = ReturnFileData::kFileNotOpened;
    try {
        data = new ReturnFileData(0);
        MyDataStream ar(&file, MyDataStream::Loading);
        result = data->Serialize(g_nEditionCode, ar);
    } catch (const std::exception&) {
        // Whatever was read is shown, so that the user can check it and save it again.
        file.close();
        if (data) {
            data->Calculate(-1, nullptr);
            AddReturnTab(-1, nullptr, data);
        }
        statusBar()->showMessage(tr("File open failed"));
        AppMsgInformation(
            tr("There are some problem in reading return file, some info may be lost.\nThis is the most recovered!"),
            this);
        return;
    }
    if (result == ReturnFileData::kNotThisEdition) {
        AppMsgInformation(tr("The return file is not meant for this version of software!"), this);
        discard(data);
        return;
    }
    if (result != ReturnFileData::kDone) {
        AppMsgInformation(tr("Open return file failed!"), this);
        discard(data);
        return;
    }
    int year = 0;
    data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetInfoValue(kTaxYearItem, year);
    if (year != kTaxYear
        && !AppMsgQuestion(tr("This tax return file is for tax year %1. Do you still want to continue?").arg(year),
                           this)) {
        discard(data);
        return;
    }
    {
        WaitCursor wait;
        const QFileInfo info(path);
        SetLastPath(false, QDir::toNativeSeparators(info.canonicalPath()));
        file.close();
        data->Calculate(-1, nullptr);
        AddReturnTab(-1, &info, data);
    }
    statusBar()->showMessage(tr("File read successfully"));
}

void MainWindow::on_actionImport_Prior_Year_s_Return_triggered()
{
    if (!CanOpenAnotherReturn())
        return;
    QString folder = LastPath(true);
    if (folder.isEmpty()) {
        const QString returns = QString(m_context.Config().m_RetPath);
        QString prior = returns;
        const int at = prior.indexOf(QLatin1String("2025"));
        if (at >= 0)
            prior.replace(at, 4, QStringLiteral("2024"));
        folder = QDir(prior).exists() ? prior : returns;
    }
    QFileDialog dialog(this, tr("Import Return File"), folder, tr("*.r24 Return files (*.r24);;All files (*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ImportPriorYearFile(dialog.selectedFiles().first());
}

bool MainWindow::AskImportOptions(PriorYearImportOptions& options)
{
    DlgImportOption_Info dialog(&options, this);
    return dialog.exec() == QDialog::Accepted;
}

int MainWindow::ImportPriorYearFile(const QString& path)
{
    int error = 0;
    ReturnFileData* data = ReadReturnFile(path, error);
    if (!data || error != 0) {
        AppMsgInformation(tr("Import prior year's return file failed, error = %1.").arg(error), this);
        discard(data);
        return error != 0 ? error : ReturnFileData::kFileNotOpened;
    }
    SetLastPath(true, QDir::toNativeSeparators(QFileInfo(path).canonicalPath()));
    PriorYearImportOptions options;
    if (!AskImportOptions(options)) {
        discard(data);
        return 1;
    }
    WaitCursor wait;
    data->ImportPriorYearData(options);
    data->Calculate(-1, nullptr);
    // The imported return has no file of this year until it is saved.
    AddReturnTab(-1, nullptr, data);
    return 0;
}

bool MainWindow::AskSaveFileName(ReturnFileData* data, QString& fileName)
{
    const QString proposed = QString(m_context.Config().m_RetPath) + QDir::separator()
                             + (data ? data->GetDefaultFileName() : QString()) + QStringLiteral(".r25");
    QFileDialog dialog(this, tr("Save Return File"), proposed, tr("Return file (*.r25)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("r25"));
    dialog.selectFile(proposed);
    fileName.clear();
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        fileName = dialog.selectedFiles().first();
    return !fileName.isEmpty();
}

int MainWindow::SaveReturn(Form_Return* tab, bool saveAs)
{
    if (!tab)
        return 0;
    QString previousPath;
    const bool hadFile = tab->HasFile();
    tab->GetFilePath(previousPath);
    if (saveAs || !hadFile) {
        QString fileName;
        if (!AskSaveFileName(tab->ReturnData(), fileName))
            return 0;
        Form_Return* holder = FindReturnTabOfFile(fileName);
        if (holder && holder != tab) {
            AppMsgInformation(tr("The return file %1 is open in another tab. Please save this return under another "
                                 "name, or close that tab first.")
                                  .arg(QDir::toNativeSeparators(fileName)),
                              this);
            return 0;
        }
        const QFileInfo info(fileName);
        tab->SetFileInfo(&info);
    }
    QString path;
    int result = 0;
    {
        WaitCursor wait;
        tab->Recalculate();
        result = tab->SaveToFile(path, true);
    }
    if (result == Form_Return::kSaved) {
        statusBar()->showMessage(tr("File saved"));
    } else {
        // The tab goes on naming the file it had: the new one was not written.
        if (saveAs || !hadFile) {
            const QFileInfo previous(previousPath);
            tab->SetFileInfo(hadFile ? &previous : nullptr);
        }
        statusBar()->showMessage(tr("File save failed"));
        AppMsgInformation(Form_Return::SaveFailedText(path), this);
    }
    UpdateTitleAndActions();
    return result;
}

void MainWindow::actionSaveReturn()
{
    if (Form_Return* tab = FormReturnForCommand())
        SaveReturn(tab, false);
}

void MainWindow::on_actionSave_Return_As_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        SaveReturn(tab, true);
}

void MainWindow::on_actionFind_Return_Files_triggered()
{
    if (m_nOpenReturns >= kMaxOpenReturns) {
        AppMsgInformation(tr("Please close a return file to proceed!"), this);
        return;
    }
    DlgFindFiles dialog(tr("Find Return Files"), FindFilesResultsPath(), this);
    dialog.exec();
}

void MainWindow::on_actionPreference_triggered()
{
    PreferenceDlg dialog(m_context, this);
    dialog.exec();
}

void MainWindow::on_actionSet_Return_for_ReFile_triggered()
{
    if (ReturnTabForCommand())
        NotAvailableYet(ui->actionSet_Return_for_ReFile);
}

void MainWindow::on_actionUn_set_Return_for_ReFile_triggered()
{
    if (ReturnTabForCommand())
        NotAvailableYet(ui->actionUn_set_Return_for_ReFile);
}

void MainWindow::on_actionAuto_Fill_AFR_triggered()
{
    auto* tab = qobject_cast<Form_Return*>(CurrentReturnTab());
    CString sin;
    if (tab) {
        tab->CommitCurrentPage();
        tab->GetInfoText(1, sin);
    }
    QSqlDatabase& db = m_context.Store().Database();
    TddHttpServer* server = TddHttpServer::instance(nullptr);
    if (!server->isConfigured())
        server->configure(TddServiceSettings::FromConfig(m_context.Config(), m_context.RunFolder(), db.databaseName(),
                                                         g_nEditionCode));
    DlgTDDMain dialog(1, &db, sin, tab, this);
    dialog.exec();
    UpdateTitleAndActions();
}

void MainWindow::on_actionChange_Tax_Province_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->ChangeTaxProvince();
    UpdateTitleAndActions();
}

void MainWindow::on_actionCouple_Returns_2to1_triggered()
{
    if (!CanOpenAnotherReturn())
        return;
    QString folder = LastPath(false);
    if (folder.isEmpty())
        folder = QString(m_context.Config().m_RetPath);
    WizardBase wizard(this, tr("Couple Two Returns Together"));
    wizard.setWizardStyle(QWizard::ModernStyle);
    wizard.setOption(QWizard::NoBackButtonOnStartPage);
    auto* page = new DlgCoupleReturn_tab1(folder, &wizard);
    wizard.addPage(page);
    wizard.initUI(kCoupleWizardWidth, kCoupleWizardHeight);
    if (wizard.exec() != QDialog::Accepted)
        return;
    CoupleReturnFiles(page->FirstPath(), page->SecondPath());
}

int MainWindow::CoupleReturnFiles(const QString& first, const QString& second)
{
    // Whatever was read is freed on every path; only the coupled return goes on, in its tab.
    std::unique_ptr<ReturnFileData, void (*)(ReturnFileData*)> data1(nullptr, discard);
    std::unique_ptr<ReturnFileData, void (*)(ReturnFileData*)> data2(nullptr, discard);
    QString failure;
    int result = 0;
    {
        WaitCursor wait;
        int error = 0;
        data1.reset(ReadReturnFile(first, error));
        if (!data1 || error != ReturnFileData::kDone) {
            failure = tr("First return file cannot be read properly, Couple return failed.");
            result = 1;
        } else {
            data2.reset(ReadReturnFile(second, error));
            if (!data2 || error != ReturnFileData::kDone) {
                failure = tr("Second return file cannot be read properly, Couple return failed.");
                result = 2;
            } else if (!data1->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()
                       || !data2->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()
                       || !data1->CoupleWith(*data2)) {
                // A section 216 return alone has no T1 whose marital status could be paired.
                failure = tr("Both return files must hold a T1 return (a section 216 return alone cannot be "
                             "coupled), Couple return failed.");
                result = 3;
            } else {
                data1->Calculate(-1, nullptr);
                AddReturnTab(-1, nullptr, data1.release());
            }
        }
    }
    if (result != 0)
        AppMsgInformation(failure, this);
    return result;
}

void MainWindow::on_actionDe_Couple_Return_1to2_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->DeCoupleReturn();
    UpdateTitleAndActions();
}

// --- View menu --------------------------------------------------------------------------

void MainWindow::ChangeFontSize(int step)
{
    // Kept within the sizes that the start-up accepts, so a size chosen here survives a restart.
    m_nFontSize = qBound(kMinFontSize, m_nFontSize + step, kMaxFontSize);
    m_context.Config().m_FontSize = QString::number(m_nFontSize);
    if (ReturnTabWidget* tab = ReturnTabForCommand(false))
        tab->SetFontSize(m_nFontSize);
}

void MainWindow::on_actionSmall_triggered() { ChangeFontSize(-2); }

void MainWindow::on_actionLarge_triggered() { ChangeFontSize(2); }

void MainWindow::on_actionMaximize_View_triggered()
{
    ReturnTabWidget* tab = ReturnTabForCommand();
    if (!tab)
        return;
    ui->actionMaximize_View->setText(tab->ToggleMaximizeView() ? tr("Maximize View") : tr("Restore View"));
}

void MainWindow::on_actionBackground_Color_triggered()
{
    const QColor color = QColorDialog::getColor(QColor(QString(m_context.Config().m_BKColor)), nullptr);
    if (!color.isValid())
        return;
    m_context.Config().m_BKColor = color.name();
    if (ReturnTabWidget* tab = ReturnTabForCommand())
        tab->ApplyStyles();
}

// --- Slips/Notes, Forms, Planning -------------------------------------------------------

namespace {
struct SlipActionType {
    QAction* Ui::MainWindow::*action;
    int type;
};
const SlipActionType kSlipActions[] = {
    {&Ui::MainWindow::actionAdd_PRPP_slip, 22},  {&Ui::MainWindow::actionAdd_RC62_slip, 17},
    {&Ui::MainWindow::actionAdd_RC210_slip, 18}, {&Ui::MainWindow::actionAdd_Manitoba_shelter_benefit_slip, 21},
    {&Ui::MainWindow::actionAdd_T3_slip, 9},     {&Ui::MainWindow::actionAdd_T4_slip, 1},
    {&Ui::MainWindow::actionAdd_T4A_slip, 2},    {&Ui::MainWindow::actionAdd_T4A_OAS_slip, 6},
    {&Ui::MainWindow::actionAdd_T4A_P_slip, 3},  {&Ui::MainWindow::actionAdd_T4A_RCA_slip, 15},
    {&Ui::MainWindow::actionAdd_T4E_slip, 5},    {&Ui::MainWindow::actionAdd_T4FHSA_slip, 26},
    {&Ui::MainWindow::actionAdd_T4PS_slip, 14},  {&Ui::MainWindow::actionAdd_T4RIF_slip, 7},
    {&Ui::MainWindow::actionAdd_T4RSP_slip, 4},  {&Ui::MainWindow::actionAdd_T5_slip, 8},
    {&Ui::MainWindow::actionAdd_T1204_slip, 23}, {&Ui::MainWindow::actionAdd_T2202_slip, 25},
    {&Ui::MainWindow::actionAdd_T5003_slip, 10}, {&Ui::MainWindow::actionAdd_T5006_slip, 16},
    {&Ui::MainWindow::actionAdd_T5007, 11},      {&Ui::MainWindow::actionAdd_T5013_slip, 13},
    {&Ui::MainWindow::actionAdd_NR4_slip, 24},
};
} // namespace

QAction* MainWindow::SlipAction(int slipType) const
{
    for (const SlipActionType& s : kSlipActions)
        if (s.type == slipType)
            return ui->*s.action;
    return nullptr;
}

void MainWindow::AddSlipOfType(int slipType)
{
    Form_Return* tab = FormReturnForCommand();
    // No slip of this kind can be made in this version yet.
    if (tab && tab->AddSlipOfType(slipType) != 0)
        NotAvailableYet(SlipAction(slipType));
}

void MainWindow::on_actionAdd_PRPP_slip_triggered() { AddSlipOfType(22); }
void MainWindow::on_actionAdd_RC62_slip_triggered() { AddSlipOfType(17); }
void MainWindow::on_actionAdd_RC210_slip_triggered() { AddSlipOfType(18); }
void MainWindow::on_actionAdd_Manitoba_shelter_benefit_slip_triggered() { AddSlipOfType(21); }
void MainWindow::on_actionAdd_T3_slip_triggered() { AddSlipOfType(9); }
void MainWindow::on_actionAdd_T4_slip_triggered() { AddSlipOfType(1); }
void MainWindow::on_actionAdd_T4A_slip_triggered() { AddSlipOfType(2); }
void MainWindow::on_actionAdd_T4A_OAS_slip_triggered() { AddSlipOfType(6); }
void MainWindow::on_actionAdd_T4A_P_slip_triggered() { AddSlipOfType(3); }
void MainWindow::on_actionAdd_T4A_RCA_slip_triggered() { AddSlipOfType(15); }
void MainWindow::on_actionAdd_T4E_slip_triggered() { AddSlipOfType(5); }
void MainWindow::onAddSlip_T4FHSA() { AddSlipOfType(26); }
void MainWindow::on_actionAdd_T4PS_slip_triggered() { AddSlipOfType(14); }
void MainWindow::on_actionAdd_T4RIF_slip_triggered() { AddSlipOfType(7); }
void MainWindow::on_actionAdd_T4RSP_slip_triggered() { AddSlipOfType(4); }
void MainWindow::on_actionAdd_T5_slip_triggered() { AddSlipOfType(8); }
void MainWindow::on_actionAdd_T1204_slip_triggered() { AddSlipOfType(23); }
void MainWindow::on_actionAdd_T2202_slip_triggered() { AddSlipOfType(25); }
void MainWindow::on_actionAdd_T5003_slip_triggered() { AddSlipOfType(10); }
void MainWindow::on_actionAdd_T5006_slip_triggered() { AddSlipOfType(16); }
void MainWindow::on_actionAdd_T5007_triggered() { AddSlipOfType(11); }
void MainWindow::on_actionAdd_T5013_slip_triggered() { AddSlipOfType(13); }
void MainWindow::on_actionAdd_NR4_slip_triggered() { AddSlipOfType(24); }

void MainWindow::on_actionAdd_T5008_slip_triggered()
{
    ShowLinkMessage(
        tr("T5008 Tax Slip Information"), tr("T5008 tax slip is NOT used directly in tax return."),
        tr("Capital gain is calculated from Schedule 3, you need to enter T5008 data into schedule 3.\n"
           "Read the following FAQ link:"),
        ProductWebConfig::HttpsAddress(m_context.Web().m_ProductWebSite,
                                       QStringLiteral("/faq/index.php?action=artikel&cat=8&id=48&artlang=en&"
                                                      "highlight=t5008")));
}

void MainWindow::on_actionRemove_Selected_Slip_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->RemoveSelectedEntry();
}

void MainWindow::on_actionShare_slip_with_spouse_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->ShareSelectedSlip();
}

void MainWindow::on_actionUn_share_slip_with_spouse_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->UnshareSelectedSlip();
}

void MainWindow::onAdd_a_tax_note()
{
    Form_Return* tab = FormReturnForCommand();
    // No tax note can be made in this version yet.
    if (tab && tab->AddNewNote() != 0)
        NotAvailableYet(ui->actionAdd_a_tax_note);
}

void MainWindow::onSlipSummary()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->ShowSlipSummary();
}

void MainWindow::on_actionRemove_Selected_Form_Schedule_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->RemoveSelectedEntry();
}

void MainWindow::on_actionAdd_a_Tax_Form_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->AddTaxForm();
    else if (ReturnTabForCommand(false))
        NotAvailableYet(ui->actionAdd_a_Tax_Form);
}

void MainWindow::on_actionArrange_Order_of_Tax_Forms_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->ArrangeFormOrder();
    else if (ReturnTabForCommand(false))
        NotAvailableYet(ui->actionArrange_Order_of_Tax_Forms);
}

void MainWindow::on_actionShare_Form_to_Spouse_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->ShareSelectedForm();
}

void MainWindow::on_actionUn_share_form_with_spouse_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->UnshareSelectedForm();
}

void MainWindow::on_actionTax_Planning_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->RunTaxPlanning();
}

void MainWindow::on_actionOptimize_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->OptimizeReturn();
    UpdateTitleAndActions();
}

void MainWindow::AddContextMenuActions(int kind, QMenu* menu)
{
    if (!menu)
        return;
    QList<QAction*> actions;
    switch (kind) {
    case 0:
        actions = {ui->actionAdd_T3_slip,    ui->actionAdd_T4_slip,      ui->actionAdd_T4A_slip,
                   ui->actionAdd_T4A_P_slip, ui->actionAdd_T4A_OAS_slip, ui->actionAdd_T4A_RCA_slip,
                   ui->actionAdd_T4E_slip,   ui->actionAdd_T4FHSA_slip,  ui->actionAdd_T4PS_slip,
                   ui->actionAdd_T4RIF_slip, ui->actionAdd_T4RSP_slip,   ui->actionAdd_T5_slip,
                   ui->actionAdd_T5003_slip, ui->actionAdd_T5006_slip,   ui->actionAdd_T5007,
                   ui->actionAdd_T5008_slip, ui->actionAdd_T5013_slip,   ui->actionAdd_RC62_slip,
                   ui->actionAdd_RC210_slip, ui->actionAdd_NR4_slip,     ui->actionAdd_PRPP_slip,
                   ui->actionAdd_T1204_slip, ui->actionAdd_T2202_slip,   ui->actionAdd_Manitoba_shelter_benefit_slip};
        break;
    case 1:
        actions = {ui->actionRemove_Selected_Slip, ui->actionShare_slip_with_spouse,
                   ui->actionUn_share_slip_with_spouse};
        break;
    case 10:
        actions = {ui->actionAdd_a_Tax_Form};
        break;
    case 11:
        actions = {ui->actionRemove_Selected_Form_Schedule, ui->actionShare_Form_to_Spouse,
                   ui->actionUn_share_form_with_spouse};
        break;
    case 20:
        actions = {ui->actionAdd_a_tax_note};
        break;
    case 21:
        actions = {ui->actionRemove_Selected_Slip};
        break;
    default:
        break;
    }
    menu->addActions(actions);
}

// --- Filing/Print -----------------------------------------------------------------------

bool MainWindow::EnsureRunFolder()
{
    if (makeFolderExists(m_context.RunFolder()))
        return true;
    AppMsgInformation(tr("NetFile/EFile cannot be created and saved into the folder, please check firewall and "
                         "anti-virus software settings to unblock Brindlewharf."),
                      this);
    return false;
}

void MainWindow::on_actionValidate_Return_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->ValidateReturn(true, false, 0);
}

void MainWindow::on_actionInternetFiling_triggered()
{
    Form_Return* tab = FormReturnForCommand();
    if (tab && EnsureRunFolder())
        tab->NetfileReturn();
}

void MainWindow::on_actionFind_Returns_Not_Filed_Online_triggered()
{
    NotAvailableYet(ui->actionFind_Returns_Not_Filed_Online);
}

void MainWindow::on_actionGenerate_Print_pdf_Files_triggered()
{
    ReturnTabWidget* tab = ReturnTabForCommand();
    if (!tab)
        return;
    if (!makeFolderExists(m_context.Config().m_RetPdfPath)) {
        AppMsgInformation(tr("Brindlewharf cannot open or create the file folder for printable tax form (.pdf) file."),
                          this);
        return;
    }
    auto* form = qobject_cast<Form_Return*>(tab);
    if (!form)
        return;
    QString pdf;
    if (form->PrintWithOptions(&pdf) == 0)
        statusBar()->showMessage(tr("PDF file created: %1").arg(pdf));
    UpdateTitleAndActions();
}

void MainWindow::on_actionSubmit_PAD_Pre_authorized_Debit_triggered()
{
    Form_Return* tab = FormReturnForCommand();
    if (tab && EnsureRunFolder())
        tab->SubmitPadAgreement();
}

void MainWindow::on_actionFile_T1135_Online_triggered()
{
    Form_Return* tab = FormReturnForCommand();
    if (tab && EnsureRunFolder())
        tab->FileT1135Online();
}

void MainWindow::on_actionFile_E_Auth_T1013_Online_triggered()
{
    Form_Return* tab = FormReturnForCommand();
    if (tab && EnsureRunFolder())
        tab->FileT1013Online();
}

void MainWindow::on_actionSend_T183_for_E_Signature_triggered()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->SendFormForESignature(96);
}

void MainWindow::on_SendRC71ESignature()
{
    if (Form_Return* tab = FormReturnForCommand())
        tab->SendFormForESignature(53);
}

// --- Help -------------------------------------------------------------------------------

void MainWindow::ShowLinkMessage(const QString& title, const QString& line1, const QString& line2, const QString& url,
                                 const QString& linkText)
{
    DlgMsgWithLink dialog(title, this);
    dialog.setMsg1(line1);
    dialog.setMsg2(line2);
    if (linkText.isEmpty())
        dialog.setLink(url);
    else
        dialog.setLink2(url, linkText);
    dialog.exec();
}

void MainWindow::actionAbout()
{
    const QString date = QString::fromLatin1(NewVersionCheck::kBuildDate);
    const QString released = date.left(4) + QLatin1Char('-') + date.mid(4, 2) + QLatin1Char('-') + date.mid(6);
    ShowLinkMessage(tr("About ") + QLatin1String(kProductForNetFile),
                    tr("This software is released on %1.\n").arg(released), QString(), QString());
}

void MainWindow::on_actionUpdate_Brindlewharf_triggered()
{
    const QString product = QLatin1String(kProductForEFile);
    ShowLinkMessage(
        tr("Update ") + product,
        tr("Anti-virus software works best with updates that install the new release over the old one. "
           "Such an installation keeps your existing return files."),
        tr("You can download %1 from the following link").arg(product),
        ProductWebConfig::HttpsAddress(m_context.Web().m_ProductWebSite, QStringLiteral("/download25-do.html")));
}

void MainWindow::on_actionFind_Industry_Code_triggered()
{
    ShowLinkMessage(tr("Find Industry Code"), tr("Industry code is a 6-digit code."),
                    tr("Find a industry code from the following web link:"),
                    ProductWebConfig::HttpsAddress(m_context.Web().m_StatisticsHost,
                                                   QStringLiteral("/imdb/p3VD.pl?Function=getVD&TVD=1369825")));
}

void MainWindow::on_HelpDirectDepositForm()
{
    ShowLinkMessage(
        tr("Direct Deposit Enrolment"),
        tr("Taxpayers will be able to register for Direct Deposit through the following methods:"),
        tr("My Account online, through a Canadian bank or credit union, or by completing and mailing a Direct Deposit "
           "enrolment form(paper) available at the following link. If the Direct Deposit enrolment form is printed "
           "from "
           "the link provided, the form must be signed, and a void cheque must be attached."),
        ProductWebConfig::HttpsAddress(m_context.Web().m_GovernmentHost,
                                       QStringLiteral("/en/public-services-procurement/services/"
                                                      "payments-to-from-government/direct-deposit/individuals-canada/"
                                                      "enrolment-form.html")),
        tr("Direct deposit enrolment form for individuals"));
}

void MainWindow::onSendReturnFile()
{
    ReturnTabWidget* tab = ReturnTabForCommand();
    if (!tab)
        return;
    if (!tab->HasFile()) {
        AppMsgInformation(tr("Please save return to a file first."), this);
        return;
    }
    SendFileForHelp(tr("Send Return File for Help"), tab->FilePath(), AppTitle + tr(" special"),
                    tr("cannot read this file"));
}

void MainWindow::onSendLogFile()
{
    QString path;
    if (TabWndApp* app = GetTabWndApp()) {
        CString log;
        app->GetLogFilePath(log, 0);
        path = QString(log);
    } else {
        path = QDir(m_context.RunFolder()).filePath(QStringLiteral("tddlog.txt"));
    }
    SendFileForHelp(tr("Send Log File for Help"), path, QStringLiteral("Brindlewharf 2025"), tr("Log file read error!"));
}

void MainWindow::SendFileForHelp(const QString& title, const QString& path, const QString& msgTitle,
                                 const QString& unreadableText)
{
    const QString host = QString(m_context.Web().m_SupportHost).trimmed();
    if (host.isEmpty()) {
        AppMsgInformation(CT1AppConfig::MissingSettingText(QStringLiteral("SupportHost")), this);
        return;
    }
    DlgSendFileForHelp dialog(this);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted || dialog.Email().isEmpty())
        return;
    QString result;
    {
        WaitCursor wait;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            result = unreadableText;
        else
            result = DlgSendFileForHelp::Upload(host, path, dialog.Email(),
                                                QStringLiteral("%1\n%2").arg(msgTitle, dialog.Message()));
    }
    AppMsgInformation(result, this);
}

void MainWindow::actionGeneratePrintFiles() { NotAvailableYet(m_pGenPrintAction); }
