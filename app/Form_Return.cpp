#include "Form_Return.h"
#include "ActionShowReturn.h"
#include "AppMessages.h"
#include "BaseTaxPage.h"
#include "CT1AppConfig.h"
#include "CTaxData_Form.h"
#include "CertificationSwitches.h"
#include "CSqliteDBManager.h"
#include "DlgMsgWithLink.h"
#include "FolderView.h"
#include "FormkitClock.h"
#include "GenericFormPage.h"
#include "SlipPages.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "MyEvent.h"
#include "ProductWebConfig.h"
#include "ReturnFileData.h"
#include "ReturnTabStyles.h"
#include "ScrollTaxForm.h"
#include "ShellContext.h"
#include "TabWndApp.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1New.h"
#include "TaxForm_T778New_tab1.h"
#include "TreeItem.h"
#include "TreeItemForm.h"
#include "TreeViewDelegate.h"
#include "VelmoraClient.h"
#include "CBasicEvent.h"
#include "CNetfileResultDlg.h"
#include "PrivateFile.h"
#include "ValidationGroup.h"
#include "ValidationModes.h"
#include "ui_Form_Return.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextStream>
#include <QToolTip>
#include <QUrl>
#include <memory>

namespace {
constexpr int kFormT1 = 1;
constexpr int kFormSummary = 93;
// The filing edition of this program: EFILE by a tax preparer.
constexpr unsigned char kFilingEdition = 1;

constexpr int kEventT1013Settings = 1013;
constexpr int kEventSendT183 = 1831;
constexpr int kEventT183Status = 1832;
constexpr int kEventSendRC71 = 1871;
constexpr int kEventRC71Status = 1872;
constexpr int kEventCopyBusinessAddress = 1873;
constexpr int kEventPreparer = 5000;
constexpr int kEventSpouseAddress = 5001;

constexpr int kDefaultTreeWidth = 270;
const char kSeasonStart[] = "2026-02-23";

int kindOf(const CTaxData_Form* form)
{
    if (!form)
        return -1;
    return static_cast<int>(form->kind());
}

QString captionOf(const CTaxData_Form* form)
{
    const char* caption = nullptr;
    switch (form->kind()) {
    case FormKind::Slip:
        caption = GlobalTables::slipCaption(form->typeId());
        break;
    case FormKind::TaxWizard:
        caption = GlobalTables::taxWizardCaption(form->typeId());
        break;
    case FormKind::Form:
        caption = GlobalTables::formCaption(form->typeId());
        break;
    }
    return caption ? QString::fromUtf8(caption) : QString();
}

// The summaries are filled by the calculation alone.
bool IsSummaryForm(const CTaxData_Form* form)
{
    const int type = form->typeId();
    return form->kind() == FormKind::Form && (type == kFormSummary || type == 159 || type == 165);
}

void setTextField(CTaxData_Form* form, const char* name, const CString& text)
{
    if (CField* field = form->findField(CString(name)))
        field->fromText(text);
}
} // namespace

Form_Return::Form_Return(const QFileInfo* file, ReturnFileData* data, MainWindow* mainWindow, QWidget* parent,
                         int tabNumber, int code, int fontSize)
    : ReturnTabWidget(parent), m_strTabName(QStringLiteral("Return %1").arg(tabNumber)), ui(new Ui::Form_Return),
      m_nFontSize(fontSize), m_nTabNumber(tabNumber), m_pMainWindow(mainWindow), m_pData(data), m_nCode(code)
{
    WaitCursor wait;
    m_bSuppress = true;  // the selector fills below, not by the user
    ui->setupUi(this);
    ui->tabForm->setUsesScrollButtons(true);
    ui->tabForm->setElideMode(Qt::ElideRight);

    m_pAction = new ActionShowReturn(this, QString(), mainWindow);
    m_pAction->setObjectName(m_strTabName);
    SetFileInfo(file);
    ApplyStyles();

    const ReturnViewSettings& view = m_pData->Settings();
    const bool spouseShown = m_pData->IsCoupled() && view.m_nShownPerson != 0;
    m_pData->FillPersonComboBox(ui->comboBox, spouseShown);
    m_bSuppress = false;

    ui->treeFolderView->SetReturnData(m_pData);
    ui->treeFolderView->setItemDelegate(new TreeViewDelegate(ui->treeFolderView));
    ui->treeFolderView->SelectEntry(FolderView::kCategoryForm, 0);

    ShowCurrentReturnForm();

    TakeSnapshot();
    RegisterRecentFile();
    connect(ui->treeFolderView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_Return::onFolderViewSelChange);

    if (ShellContext* context = Context())
        if (context->Config().m_bMODEDEBUG)
            CertificationSwitches::EnableAll();
}

Form_Return::~Form_Return()
{
    for (BaseTaxPage* page : m_pages)
        disconnect(page, nullptr, this, nullptr);
    delete m_pAction;
    // The pages and the tree look at the return: they go before it.
    delete ui->splitter;
    delete ui;
    if (m_pSnapshot) {
        m_pSnapshot->FreeData();
        delete m_pSnapshot;
    }
    if (m_pData) {
        m_pData->FreeData();
        delete m_pData;
    }
}

ShellContext* Form_Return::Context() const { return m_pMainWindow ? &m_pMainWindow->Context() : nullptr; }

QString Form_Return::BackgroundColour() const
{
    ShellContext* context = Context();
    return context ? QString(context->Config().m_BKColor) : QString();
}

FolderView* Form_Return::Tree() const { return ui->treeFolderView; }

void Form_Return::TakeSnapshot()
{
    // Always a fresh full copy: a copy of field values alone fails once entries were added
    // or removed, and the return would then look changed for ever.
    auto* snapshot = new ReturnFileData(m_pData->GetPerFormProvince());
    *snapshot = *m_pData;
    if (m_pSnapshot) {
        m_pSnapshot->FreeData();
        delete m_pSnapshot;
    }
    m_pSnapshot = snapshot;
}

// --- File and state ------------------------------------------------------------------------

void Form_Return::SetFileInfo(const QFileInfo* file)
{
    if (file) {
        m_strFolder = QDir::toNativeSeparators(file->absolutePath());
        m_strFileName = file->fileName();
    } else {
        m_strFolder.clear();
        m_strFileName.clear();
    }
    m_pAction->setText(m_strTabName + QStringLiteral(" - ") + GetDisplayName());
}

bool Form_Return::HasFile() const { return !m_strFolder.isEmpty() && !m_strFileName.isEmpty(); }

QString Form_Return::GetDisplayName() const
{
    if (!HasFile())
        return tr("Untitled (unsaved)");
    return m_strFolder + QDir::separator() + m_strFileName;
}

void Form_Return::GetFilePath(QString& path) const { path = m_strFolder + QDir::separator() + m_strFileName; }

QString Form_Return::FilePath() const
{
    if (!HasFile())
        return QString();
    QString path;
    GetFilePath(path);
    return path;
}

bool Form_Return::IsChanged() const
{
    // A return that was never saved would be lost on closing: it counts as changed.
    if (!HasFile())
        return true;
    return m_pData->IsChanged(*m_pSnapshot);
}

int Form_Return::RegisterRecentFile()
{
    ShellContext* context = Context();
    if (!m_pData || !HasFile() || !context)
        return 99;
    CString name1, name2;
    m_pData->GetPersonNames(name1, name2);
    QString path;
    GetFilePath(path);
    context->Store().SaveRecentFile(QString(name1), QString(name2), path);
    return 0;
}

bool Form_Return::GetInfoText(int item, CString& text) const
{
    if (!m_pData)
        return false;
    return m_pData->GetInfoText(item, text);
}

// --- Pages and recalculation -----------------------------------------------------------------

int Form_Return::ShowForm(int force, CTaxData_Form* form)
{
    if (!form)
        return 0;
    if (form == m_pShownForm && force != -1)
        return 0;
    WaitCursor wait;
    ClearPages();
    m_pShownForm = form;

    std::list<BaseTaxPage*> pages;
    form->getUIPages(pages, this);
    if (pages.empty() && !form->fields().empty()) {
        // No designed page yet: the form's own fields, so that it can still be filled in. An
        // object without registered fields gets no page rather than an empty one.
        auto* generic = new GenericFormPage(form, this);
        if (IsSummaryForm(form))
            generic->setShownOnly(true);
        pages.push_back(generic);
    }
    const QString background = BackgroundColour();
    const bool dark = ReturnTabStyles::IsDark(background);
    if (pages.empty()) {
        ui->lblFormDesc->setText(QString());
        return -1;
    }
    const QString sheet = PageStyleSheet(ReturnTabStyles::PagePoints(m_nFontSize), dark);
    for (BaseTaxPage* page : pages) {
        page->setStyleSheet(sheet);
        ReturnTabStyles::FitPageWidth(page);
        auto* wrapper = new ScrollTaxForm(background, this, page);
        const int index = ui->tabForm->addTab(wrapper, page->getTitle());
        ui->tabForm->setTabToolTip(index, page->getTitle());
        m_pages << page;
    }
    for (BaseTaxPage* page : pages) {
        page->syncData();
        connect(page, &BaseTaxPage::signalCalc, this, &Form_Return::onSignalCalc);
    }
    ui->lblFormDesc->setText(captionOf(form));
    return int(pages.size());
}

void Form_Return::ClearPages()
{
    ui->lblFormDesc->setText(QString());
    for (BaseTaxPage* page : m_pages)
        disconnect(page, nullptr, this, nullptr);
    // Later, never at once: the page that asked for this may still be on the call stack.
    for (int i = 0; i < ui->tabForm->count(); ++i)
        ui->tabForm->widget(i)->deleteLater();
    ui->tabForm->clear();
    m_pages.clear();
}

void Form_Return::UpdatePagesFromDoc()
{
    for (BaseTaxPage* page : m_pages)
        page->GetDataFromDoc();
}

void Form_Return::UpdateFormTrees(bool rebuildForms, bool rebuildSlips)
{
    FolderView* tree = ui->treeFolderView;
    if (rebuildForms)
        tree->RebuildForms();
    else
        tree->RefreshFormTitles();
    if (rebuildSlips)
        tree->RebuildSlips();
    else
        tree->RefreshSlipAndNoteTitles();
}

void Form_Return::UpdateResultLines(QString& summary)
{
    summary = QString(m_pData->GetSummaryText());
    CString text1, text2, family;
    m_pData->GetRefundBalanceTexts(text1, text2, family);
    if (m_pMainWindow)
        m_pMainWindow->SetReturnSummaryText(summary);
    ui->lblResultLine1->setText(QString(text1));
    ui->lblResultLine2->setText(QString(text2));
    ui->lblResultLine3->setText(QString(family));
}

void Form_Return::UpdateResultLines()
{
    QString summary;
    UpdateResultLines(summary);
}

int Form_Return::Recalculate() { return m_pData->Calculate(-1, nullptr); }

void Form_Return::onSignalCalc(CTaxData_Form* pData, CField*)
{
    const int countBefore = m_pData->GetFormCount(0);
    const int result = m_pData->Calculate(kindOf(pData), pData);
    const int countAfter = m_pData->GetFormCount(0);
    UpdatePagesFromDoc();
    UpdateFormTrees(result != 0 || countBefore != countAfter, false);
    UpdateResultLines();
}

void Form_Return::CommitCurrentPage()
{
    if (m_pages.isEmpty())
        return;
    if (auto* wrapper = qobject_cast<ScrollTaxForm*>(ui->tabForm->currentWidget()))
        if (BaseTaxPage* page = wrapper->getCtntWgt())
            page->PutDataToDoc();
    onSignalCalc(m_pShownForm, nullptr);
}

void Form_Return::onFolderViewSelChange(const QItemSelection& selected, const QItemSelection&)
{
    if (m_bSuppress || selected.indexes().isEmpty())
        return;
    WaitCursor wait;
    // The row is the force argument: choosing the shown form again keeps its pages.
    ShowTreeItem(ui->treeFolderView->SelectedItem(), selected.indexes().first().row());
}

void Form_Return::ShowTreeItem(TreeItem* item, int row)
{
    FolderView* tree = ui->treeFolderView;
    if (!item)
        return;
    TreeItem* section = static_cast<TreeItem*>(item->parent());
    const QString help = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../help"));
    // A file URL with three slashes whatever the folder starts with.
    const auto helpPage = [&help](const char* name) {
        return QUrl::fromLocalFile(help + QLatin1Char('/') + QLatin1String(name)).toString();
    };

    if (item == tree->ResultItem()) {
        if (CTaxData_Form* summary = m_pData->GetCurrentForm(kFormSummary, 0, false))
            ShowForm(row, summary);
    } else if (section == tree->FormSection()) {
        if (auto* formItem = dynamic_cast<TreeItemForm*>(item))
            if (formItem->GetEntry())
                ShowForm(row, formItem->GetEntry()->pForm);
    } else if (section == tree->SlipSection()) {
        if (item->GetEntry())
            ShowForm(row, item->GetEntry()->pForm);
    } else if (section == tree->WizardSection() || section == tree->NoteSection()) {
        if (item->GetDataEntry())
            ShowForm(row, item->GetDataEntry()->pObject);
    } else if (item == tree->StartSection()) {
        ShowHelpPage(helpPage("brwf_start.html"));
    } else if (item == tree->SlipSection()) {
        ShowHelpPage(helpPage("brwf_slip.html"));
    } else if (item == tree->WizardSection()) {
        ShowHelpPage(helpPage("brwf_wiz.html"));
    } else if (item == tree->FormSection()) {
        ShowHelpPage(helpPage("brwf_form.html"));
    }
}

void Form_Return::SetViewState(bool person2, int category, int id)
{
    ReturnViewSettings& view = m_pData->Settings();
    view.m_nShownPerson = person2 ? 1 : 0;
    (person2 ? view.m_nPage2 : view.m_nPage1) = category;
    (person2 ? view.m_nForm2 : view.m_nForm1) = id;
}

void Form_Return::on_comboBox_currentIndexChanged(int)
{
    if (m_bSuppress)
        return;
    const int old = m_pData->GetCurrentIndex();
    const QVariant chosen = ui->comboBox->currentData(Qt::UserRole);
    if (!chosen.isValid())
        return;
    const int next = chosen.toInt();
    if (next == old)
        return;
    WaitCursor wait;
    FolderView* tree = ui->treeFolderView;
    int category = 0, type = 0, id = 0;
    tree->GetSelection(category, type, id);
    SetViewState(old == ReturnFileData::kPerson2, category, id);
    if (m_pData->SetCurrentIndex(next) == old)
        return;
    m_bSuppress = true;
    tree->ClearSlips();
    tree->ClearForms();
    tree->ClearNotes();
    ClearPages();
    m_pShownForm = nullptr;
    tree->RebuildAll();
    m_bSuppress = false;
    const ReturnViewSettings& view = m_pData->Settings();
    const bool person2 = next == ReturnFileData::kPerson2;
    tree->SelectEntry(person2 ? view.m_nPage2 : view.m_nPage1, person2 ? view.m_nForm2 : view.m_nForm1);
    if (m_pMainWindow)
        m_pMainWindow->SetReturnSummaryText(QString(m_pData->GetSummaryText()));
}

void Form_Return::GoToForm(int formType)
{
    if (formType == 0)
        return;
    WaitCursor wait;
    const int related = m_pData->FindRelatedForm1(formType);
    if (related != 0 && !m_pData->FindCurrentFormEntry(related, 0, true))
        return;
    TaxFormEntry* entry = m_pData->FindCurrentFormEntry(formType, 0, true);
    if (!entry)
        return;
    UpdateFormTrees(true, false);
    ui->treeFolderView->SelectEntry(FolderView::kCategoryForm, entry->nInstance);
}

int Form_Return::CopyAddressToBusinessStatement(CTaxData_Form* form)
{
    if (!form)
        return -1;
    auto* t1 = dynamic_cast<TaxData_T1New*>(m_pData->GetCurrentForm(kFormT1, 0, false));
    if (!t1)
        return -10;
    // The business statements (T2125 and its second kind) are known by their type.
    if (form->kind() != FormKind::Form || (form->typeId() != 125 && form->typeId() != 131)
        || !form->findField(CString("fld_businessaddr")))
        return -100;
    CString address;
    t1->GetFullAddressWithoutPostcode(11, address);
    setTextField(form, "fld_businessaddr", address);
    setTextField(form, "fld_town", t1->fld_LargerCity.getValue());
    setTextField(form, "fld_iProv", CString::asprintf("%d", int(t1->fld_iProvResidence)));
    setTextField(form, "fld_postcode", t1->fld_PostCode.getValue());
    return 0;
}

void Form_Return::CopyRepresentativeSettings()
{
    auto* t1013 = dynamic_cast<TaxData_T1013New*>(m_pShownForm);
    ShellContext* context = Context();
    if (!t1013 || !context)
        return;
    const CT1AppConfig& c = context->Config();
    t1013->fld_RepID = c.m_T1013RepID;
    t1013->fld_RepFirstName = c.m_T1013RepFirstName;
    t1013->fld_RepLastName = c.m_T1013RepLastName;
    t1013->fld_GroupID = c.m_T1013GroupID;
    t1013->fld_GroupName = c.m_T1013GroupName;
    t1013->fld_BusiNumber = c.m_T1013BusiNumber;
    t1013->fld_BusiName = c.m_T1013BusiName;
    t1013->fld_MailAddr = c.m_T1013MailAddr;
    t1013->fld_RepPhone = c.m_T1013Phone;
}

bool Form_Return::event(QEvent* e)
{
    const int type = int(e->type());
    switch (type) {
    case kEventT1013Settings:
        CopyRepresentativeSettings();
        UpdatePagesFromDoc();
        return true;
    case BaseTaxPage::EventForwardEdit: {
        const int formType = static_cast<MyEvent*>(e)->value();
        const char* caption = GlobalTables::formCaption(formType);
        if (AppMsgQuestion(tr("Do you want to go to form [%1]").arg(QString::fromUtf8(caption ? caption : "")), this))
            GoToForm(formType);
        return true;
    }
    case kEventSendT183:
        SendFormForESignature(96);
        return true;
    case kEventT183Status:
        CheckESignatureStatus(this, 96);
        return true;
    case kEventSendRC71:
        SendFormForESignature(53);
        return true;
    case kEventRC71Status:
        CheckESignatureStatus(this, 53);
        return true;
    case kEventCopyBusinessAddress:
        CopyAddressToBusinessStatement(m_pShownForm);
        UpdatePagesFromDoc();
        return true;
    case kEventPreparer:
        m_pData->FillPreparerInfo();
        UpdatePagesFromDoc();
        return true;
    case SlipPages::EventDeleteSlip:
        DeleteShownSlip();
        return true;
    case TaxForm_T778New_tab1::EventAskCoupled:
        e->setAccepted(m_pData->IsCoupled());
        return true;
    case TaxForm_T778New_tab1::EventEditDependants:
        // The asking page goes with the pages shown now: change them once its click is over.
        QMetaObject::invokeMethod(this, &Form_Return::ShowDependantsInterview, Qt::QueuedConnection);
        return true;
    case TaxForm_T778New_tab1::EventCopyToSpouse:
        CopyChildCareToSpouse();
        return true;
    case kEventSpouseAddress:
        if (m_pData->SyncWithSpouseMailingAddr())
            AppMsgInformation(tr("Mailing address is copied into spouse's return!"), this);
        return true;
    default:
        return ReturnTabWidget::event(e);
    }
}

bool Form_Return::eventFilter(QObject* watched, QEvent* e)
{
    FolderView* tree = ui->treeFolderView;
    if (e->type() != QEvent::ToolTip || watched != tree->viewport())
        return ReturnTabWidget::eventFilter(watched, e);
    auto* help = static_cast<QHelpEvent*>(e);
    // Only a cut-off item text is worth a tool tip.
    if (QTreeWidgetItem* item = tree->itemAt(help->pos())) {
        const QString text = item->data(0, Qt::DisplayRole).toString();
        const QRect rect = tree->visualItemRect(item);
        if (QFontMetrics(tree->font()).horizontalAdvance(text) > rect.right() - rect.left() + 1) {
            QToolTip::showText(help->globalPos(), text, tree);
            return true;
        }
    }
    QToolTip::showText(QPoint(), QString(), nullptr);
    return true;
}

void Form_Return::resizeEvent(QResizeEvent* e) { ReturnTabWidget::resizeEvent(e); }

void Form_Return::showEvent(QShowEvent* e)
{
    ReturnTabWidget::showEvent(e);
    ShellContext* context = Context();
    bool ok = false;
    const int width = context ? QString(context->Config().m_LeftPaneSize).trimmed().toInt(&ok, 10) : 0;
    ApplyLeftPaneSize(ok ? width : kDefaultTreeWidth);
}

// --- Left pane -----------------------------------------------------------------------------

int Form_Return::ApplyLeftPaneSize(int width)
{
    const QList<int> sizes = ui->splitter->sizes();
    const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : 0;
    if (total < width || width < 10) {
        // A stored width that does not fit never hides the tree: it gets a third of a narrow
        // tab instead of a single pixel.
        width = total <= kDefaultTreeWidth ? total / 3 : kDefaultTreeWidth;
    }
    ui->splitter->setSizes({width, total - width});
    return 1;
}

bool Form_Return::ToggleMaximizeView()
{
    const QList<int> sizes = ui->splitter->sizes();
    const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : 0;
    if (!sizes.isEmpty() && sizes[0] > 10) {
        ui->splitter->setSizes({1, total - 1});
        return false;
    }
    const int tree = total > kDefaultTreeWidth ? kDefaultTreeWidth : 30;
    ui->splitter->setSizes({tree, total - tree});
    return true;
}

void Form_Return::SaveLeftPaneSize()
{
    ShellContext* context = Context();
    const QList<int> sizes = ui->splitter->sizes();
    if (context && !sizes.isEmpty())
        context->Config().m_LeftPaneSize = QStringLiteral("%1").arg(sizes[0]);
}

// --- Saving and closing ----------------------------------------------------------------------

QString Form_Return::BackupFilePath(const QString& path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1%2%3_backup.%4")
        .arg(info.canonicalPath().isEmpty() ? info.absolutePath() : info.canonicalPath(), QDir::separator(),
             info.baseName(), info.completeSuffix());
}

QString Form_Return::SaveFailedText(const QString& path)
{
    return tr("Save return file failed!\nThe return is not saved in %1; the file keeps its previous contents.")
        .arg(QDir::toNativeSeparators(path));
}

int Form_Return::SaveToFile(QString& path, bool backup)
{
    WaitCursor wait;
    int category = 0, type = 0, id = 0;
    ui->treeFolderView->GetSelection(category, type, id);
    SetViewState(m_pData->GetCurrentIndex() == ReturnFileData::kPerson2, category, id);
    GetFilePath(path);

    ShellContext* context = Context();
    const bool backupOn = backup && context && context->Config().m_nSaveBackup != 0;
    if (backupOn && QFileInfo::exists(path)) {
        // The backup keeps what the file held before this save. A backup that cannot be
        // written does not stop the save.
        QFile previous(path);
        if (previous.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = previous.readAll();
            previous.close();
            QSaveFile copy(BackupFilePath(path));
            const bool opened = copy.open(QIODevice::WriteOnly);
            // As private as the return file itself.
            if (opened)
                copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (opened && copy.write(bytes) == bytes.size())
                copy.commit();
            else
                copy.cancelWriting();
        }
    }

    const int result = m_pData->SaveFile(path, g_nEditionCode);
    if (result == kSaved) {
        TakeSnapshot();
        RegisterRecentFile();
    }
    SaveLeftPaneSize();
    return result;
}

int Form_Return::SaveReturnFile(bool backup)
{
    QString path;
    return SaveToFile(path, backup);
}

bool Form_Return::QueryClose(QString& path)
{
    if (!HasFile()) {
        if (!AppMsgQuestion(tr("You haven't save this return file, confirm 'Yes' to discard this return file?")))
            return false;
    } else if (IsChanged()) {
        const QMessageBox::StandardButton answer = AppMsgQuestionButtons(
            tr("Do you want to save changed data to return file before closing?") + QStringLiteral("\n\n")
                + tr("'Yes' to save it, 'No' to discard changes, or 'Cancel' closing"),
            this, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Yes && SaveToFile(path, true) != kSaved) {
            // The changes are only in this tab: it stays open.
            AppMsgInformation(SaveFailedText(path), this);
            return false;
        }
    }
    ClearPages();
    m_pShownForm = nullptr;
    return true;
}

bool Form_Return::QueryClose()
{
    QString path;
    return QueryClose(path);
}

void Form_Return::ShowHelpPage(const QString& url)
{
    ClearPages();
    m_pShownForm = nullptr;
    auto* browser = new QTextBrowser(ui->tabForm);
    const QUrl source(url);
    // The help files come with the installation; without them the page stays empty.
    if (QFileInfo::exists(source.toLocalFile()))
        browser->setSource(source);
    auto* wrapper = new ScrollTaxForm(QStringLiteral("white"), this, nullptr);
    wrapper->setWidget(browser);
    browser->setStyleSheet(PageStyleSheet(m_nFontSize, ReturnTabStyles::IsDark(BackgroundColour())));
    const int index = ui->tabForm->addTab(wrapper, tr("Quick Help"));
    ui->tabForm->setTabToolTip(index, tr("Quick Help"));
}

// --- Form, slip and note commands ------------------------------------------------------------

int Form_Return::AddSlipOfType(int slipType)
{
    TaxFormEntry* entry = m_pData->AddSlip(slipType, 0, 0);
    if (!entry)
        return 1;
    ui->treeFolderView->RebuildSlips();
    ui->treeFolderView->SelectEntry(FolderView::kCategorySlip, entry->nInstance);
    return 0;
}

int Form_Return::AddNewNote()
{
    IndividualTaxData* person = m_pData->GetCurrentTaxData();
    const auto before = person->notes().size();
    m_pData->AddNote(0);
    const auto after = person->notes().size();
    if (after == before)
        return 1;
    ui->treeFolderView->RebuildNotes();
    // A note's id is its place in the person's list, counted from 1.
    ui->treeFolderView->SelectEntry(FolderView::kCategoryNote, int(after));
    return 0;
}

int Form_Return::RemoveSelectedEntry()
{
    FolderView* tree = ui->treeFolderView;
    int category = -1, type = 0, id = 0;
    tree->GetSelection(category, type, id);
    TreeItem* item = tree->SelectedItem();
    if (category == -1 || !item)
        return 0;

    if (category == FolderView::kCategoryForm) {
        CTaxData_Form* form = item->GetEntry() ? item->GetEntry()->pForm : nullptr;
        if (!form)
            return 0;
        if (m_pData->GetCurrentTaxData()->IsFormMandatory(type)) {
            AppMsgInformation(tr("This tax form can NOT be removed, because it's mandatory or necessary for other tax "
                                 "slips/forms."),
                              this);
            return 0;
        }
        if (m_pData->IsFormShared(form)) {
            if (!AppMsgQuestion(tr("The tax form is shared with spouse's tax return. Do you want to un-share it and "
                                   "continue removing the tax form?"),
                                this))
                return 0;
            m_pData->UnshareForm(form);
        }
        if (RemoveTreeItem()) {
            ClearPages();
            m_pShownForm = nullptr;
            m_pData->RemoveForm(form, true);
        }
        m_pData->Calculate(-1, nullptr);
        UpdateFormTrees(true, false);
        UpdateResultLines();
        ShowTreeItem(tree->SelectedItem(), 0);
        return 0;
    }

    if (category == FolderView::kCategorySlip) {
        CTaxData_Form* slip = item->GetEntry() ? item->GetEntry()->pForm : nullptr;
        if (slip && m_pData->IsSlipShared(slip)) {
            if (!AppMsgQuestion(tr("The tax slip is shared with spouse's tax return. Do you want to un-share it and "
                                   "continue removing the tax slip?"),
                                this))
                return 0;
            m_pData->UnshareSlip(slip);
        }
        if (slip && RemoveTreeItem()) {
            ClearPages();
            m_pShownForm = nullptr;
            m_pData->RemoveSlip(slip);
        }
        const int result = m_pData->Calculate(-1, nullptr);
        UpdateFormTrees(result != 0, true);
        UpdateResultLines();
        ShowTreeItem(tree->SelectedItem(), 0);
        return 0;
    }

    if (category == FolderView::kCategoryNote) {
        CTaxData_Form* note = item->GetDataEntry() ? item->GetDataEntry()->pObject : nullptr;
        if (note && RemoveTreeItem()) {
            ClearPages();
            m_pShownForm = nullptr;
            m_pData->RemoveNote(note);
            // The ids of the notes after it moved up by one.
            tree->RebuildNotes();
        }
    }
    const int result = m_pData->Calculate(-1, nullptr);
    UpdateFormTrees(result != 0, false);
    UpdateResultLines();
    ShowTreeItem(tree->SelectedItem(), 0);
    return 0;
}

void Form_Return::DeleteShownSlip()
{
    // The page's slip is the tree's selected entry; anything else is left alone.
    const TreeItem* item = ui->treeFolderView->SelectedItem();
    CTaxData_Form* slip = m_pShownForm;
    if (!slip || slip->kind() != FormKind::Slip || !item || !item->GetEntry() || item->GetEntry()->pForm != slip)
        return;
    if (!AppMsgQuestion(tr("Do you want to delete this tax slip?"), this))
        return;
    RemoveSelectedEntry();
}

bool Form_Return::RemoveTreeItem()
{
    // The tree moves its selection to a neighbour; that entry is shown once the return
    // no longer holds the removed one.
    m_bSuppress = true;
    const bool removed = ui->treeFolderView->RemoveSelectedItem();
    m_bSuppress = false;
    return removed;
}

int Form_Return::ShareSelectedForm()
{
    if (!m_pData->IsCoupled()) {
        AppMsgInformation(tr("Sharing tax form/slip can only be processed in a coupled return file."), this);
        return 0;
    }
    int category = -1, type = 0, id = 0;
    ui->treeFolderView->GetSelection(category, type, id);
    TreeItem* item = ui->treeFolderView->SelectedItem();
    if (category != FolderView::kCategoryForm || !item || !item->GetEntry())
        return 0;
    TaxFormEntry* entry = item->GetEntry();
    if (!IsFormSharable(entry->nType)) {
        AppMsgInformation(tr("This tax form cannot be shared."), this);
        return 0;
    }
    if (entry->nShareId != 0) {
        AppMsgInformation(tr("This tax form is already shared."), this);
        return 0;
    }
    CTaxData_Form* form = entry->pForm;
    m_pData->ShareForm(form);
    m_pData->Calculate(0, form);
    UpdateFormTrees(true, false);
    AppMsgInformation(tr("Tax form/slip is shared to spouse's return, make sure shared tax forms are claimed properly."),
                      this);
    return 0;
}

int Form_Return::UnshareSelectedForm()
{
    if (!m_pData->IsCoupled())
        return 0;
    int category = -1, type = 0, id = 0;
    ui->treeFolderView->GetSelection(category, type, id);
    TreeItem* item = ui->treeFolderView->SelectedItem();
    if (category != FolderView::kCategoryForm || !item || !item->GetEntry())
        return 0;
    CTaxData_Form* form = item->GetEntry()->pForm;
    if (!m_pData->IsFormShared(form))
        return 0;
    m_pData->UnshareForm(form);
    m_pData->Calculate(0, form);
    UpdateFormTrees(false, false);
    AppMsgInformation(tr("Tax form is unshared from spouse's return."), this);
    return 0;
}

int Form_Return::ShareSelectedSlip()
{
    if (!m_pData->IsCoupled()) {
        AppMsgInformation(tr("Sharing tax form/slip can only be done in a coupled return file."), this);
        return 0;
    }
    int category = -1, type = 0, id = 0;
    ui->treeFolderView->GetSelection(category, type, id);
    TreeItem* item = ui->treeFolderView->SelectedItem();
    if (category != FolderView::kCategorySlip || !item || !item->GetEntry())
        return 0;
    TaxFormEntry* entry = item->GetEntry();
    if (IsSlipSharable(entry->nType) && entry->nShareId <= 0) {
        CTaxData_Form* slip = entry->pForm;
        m_pData->ShareSlip(slip);
        const int result = m_pData->Calculate(1, slip);
        UpdateFormTrees(result != 0, true);
        AppMsgInformation(
            tr("Tax form/slip is shared to spouse's return, make sure shared tax forms are claimed properly."), this);
    } else {
        AppMsgInformation(tr("This tax slip cannot be shared."), this);
    }
    return 0;
}

int Form_Return::UnshareSelectedSlip()
{
    if (!m_pData->IsCoupled()) {
        AppMsgInformation(tr("Sharing tax form/slip can only be done in a coupled return file."), this);
        return 0;
    }
    int category = -1, type = 0, id = 0;
    ui->treeFolderView->GetSelection(category, type, id);
    TreeItem* item = ui->treeFolderView->SelectedItem();
    if (category != FolderView::kCategorySlip || !item || !item->GetEntry())
        return 0;
    CTaxData_Form* slip = item->GetEntry()->pForm;
    if (!m_pData->IsSlipShared(slip))
        return 0;
    m_pData->UnshareSlip(slip);
    m_pData->Calculate(1, slip);
    UpdateFormTrees(false, true);
    AppMsgInformation(tr("Tax slip is unshared from spouse's return."), this);
    return 0;
}

int Form_Return::ShowSlipSummary()
{
    ShellContext* context = Context();
    const QString folder = context ? QString(context->Config().m_RetPath) : QString();
    const QString path = folder + QDir::separator() + QString(m_pData->GetFileNameBase()) +
                         QStringLiteral("_SlipSummary.html");
    {
        WaitCursor wait;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            QTextStream out(&file);
            out.setCodec("UTF-8");
            out << "<html><head><title>Slip Summary</title></head><body>";
            m_pData->WriteSlipSummary(out);
            out << "</body></html>";
        }
    }
    CString name;
    m_pData->GetInfoText(17, name);
    DlgMsgWithLink dialog(tr("Tax Slips Summary"), this);
    dialog.setMsg1(tr("click this link to view the tax slips summary for"));
    dialog.setMsg2(QString(name));
    dialog.setLink(QUrl::fromLocalFile(path).toString());
    dialog.exec();
    return 0;
}

// --- Filing entry points -----------------------------------------------------------------------

void Form_Return::ShowNotAvailable(const QString& command)
{
    AppMsgInformation(tr("\"%1\" is not available in this version yet.").arg(command), this);
}

void Form_Return::ShowFilingNotice(const QString& title, const QString& line1)
{
    ShellContext* context = Context();
    DlgMsgWithLink dialog(title, this);
    dialog.setMsg1(line1);
    dialog.setMsg2(tr("Please refer the following URL:"));
    dialog.setLink(ProductWebConfig::HttpsAddress(
        context ? context->Web().m_ProductWebSite : CString(),
        QStringLiteral("/faq/index.php?action=artikel&cat=6&id=16&artlang=en")));
    dialog.exec();
}

int Form_Return::NetfileReturn()
{
    int refiling = 0;
    m_pData->GetInfoValue(2, refiling);
    ShellContext* context = Context();
    const bool test = context && context->Config().m_bMODEDEBUG;
    const bool allowed = CertificationSwitches::Netfile && (!refiling || CertificationSwitches::ReFile);
    const QString start = QLatin1String(kSeasonStart);
    if (!allowed) {
        ShowFilingNotice(QStringLiteral("Brindlewharf 2025"),
                         tr("CRA NetFile/EFile for new tax season starts on (%1). A certified version will be released "
                            "a few days before this date.")
                             .arg(start));
        return 1;
    }
    if (!test && FormkitClock::currentDate() < QDate::fromString(start, QStringLiteral("yyyy-MM-dd"))) {
        ShowFilingNotice(QStringLiteral("Brindlewharf 2025"),
                         tr("CRA NetFile/EFile for new tax season starts on (%1). Please try again when this day "
                            "arrives.")
                             .arg(start));
        return 1;
    }
    UpdatePagesFromDoc();

    std::list<CString> messages;
    if (refiling && m_pData->CheckReFileEligibility(kFilingEdition, messages) > 0) {
        AppMsgInformation(QString(messages.front()), this);
        return 1;
    }
    messages.clear();
    if (m_pData->CheckNetfileEligibility(kFilingEdition, messages) > 0) {
        AppMsgInformation(QString(messages.front()), this);
        return 1;
    }
    if (ValidateForFiling() > 0)
        return 1;

    CString sin, name;
    m_pData->GetInfoText(1, sin);
    m_pData->GetInfoText(17, name);
    if (!refiling
        && AppMsgQuestion(tr("<h3>EFile accepts the current year (%1) and up to 7 prior-year returns. If you intend to "
                             "file one tax payer's multiple-year returns today or within next two days, click 'Yes' "
                             "button on every return for this tax payer.</h3><br><br>In order to accurately assess "
                             "your returns, file your returns in order, oldest return first.")
                              .arg(QStringLiteral("2025")),
                          this))
        m_pData->SetInfoValue(3, 1, 0);

    // In test mode a copy of the document lies in the run folder while it is being filed.
    const QString runFolder = context ? context->RunFolder() : QString();
    QString testCopy;
    std::unique_ptr<QFile> testFile;
    if (test) {
        testCopy = runFolder + QStringLiteral("/") + QString(m_pData->GetFileNameBase()) + QStringLiteral("_2025.xml");
        testFile = std::make_unique<QFile>(testCopy);
        if (!OpenPrivateFile(*testFile, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            AppMsgInformation(tr("Netfile or EFile can NOT be created. Check firewall program or anti-virus software "
                                 "settings."),
                              this);
            return 1;
        }
    }
    QString xml;
    m_pData->BuildNetfileXml(xml, kFilingEdition);
    if (testFile) {
        testFile->write(xml.toUtf8());
        testFile->close();
    }

    if (!m_pData->GetCurrentTaxData()->CheckBeforeFiling(ValidationModes::kEfile))
        return 1;
    if (refiling && !AppMsgQuestion(tr("Please note that this is an Amended Return for Re-File purpose."), this))
        return 1;

    const QString summary = QString(m_pData->GetSummaryText());
    int uid = 0;
    if (context) {
        QSqlDatabase& db = context->Store().Database();
        uid = SaveTaxpayerRecord(db, QString(sin), QString(name), CString(), CString());
        SaveHistoryEvent(db, uid, HISTORY_FILING_STARTED, summary, false, false, true);
    }

    CString document(xml);
    {
        CNetfileResultDlg dialog(1, m_pData, refiling, &document, this);
        if (context)
            dialog.SetShellSettings(&context->Config(), runFolder);
        dialog.SetTexts(summary, QString(name));
        dialog.exec();
        if (dialog.Succeeded()) {
            m_pData->SetFilingConfirmation(kFormT1, 1, QString(dialog.OutcomeText()));
            SaveReturnFile(true);
            if (context)
                SaveHistoryEvent(context->Store().Database(), uid, HISTORY_FILING_ACCEPTED,
                                 QString(dialog.ResultMessage()), false, false, true);
        } else {
            m_pData->SetFilingConfirmation(kFormT1, -1, QString(dialog.OutcomeText()));
        }
    }
    UpdatePagesFromDoc();
    if (test)
        QFile::remove(testCopy);
    return 0;
}

int Form_Return::ValidateForFiling()
{
    std::list<ValidationGroup> groups;
    QString name;
    const bool second = m_pData->GetCurrentIndex() == ReturnFileData::kPerson2;
    m_pData->ValidatePerson(ValidationModes::kEfile, groups, name, second);
    QStringList lines;
    for (const ValidationGroup& group : groups)
        for (const CString& message : group.messages)
            lines << QString(message);
    if (lines.isEmpty())
        return 0;
    AppMsgInformation(tr("The return of %1 cannot be filed before these are corrected:").arg(name) + QStringLiteral("\n\n")
                          + lines.join(QStringLiteral("\n")),
                      this);
    return lines.size();
}

// --- Style sheets --------------------------------------------------------------------------------

void Form_Return::ApplyStyles()
{
    const QString background = BackgroundColour();
    const bool dark = ReturnTabStyles::IsDark(background);
    ApplyTabStyle(dark);
    ApplyTreeStyle(background, m_nFontSize, dark);
    const QString sheet = PageStyleSheet(ReturnTabStyles::PagePoints(m_nFontSize), dark);
    for (int i = 0; i < ui->tabForm->count(); ++i) {
        auto* wrapper = qobject_cast<ScrollTaxForm*>(ui->tabForm->widget(i));
        if (!wrapper)
            continue;
        wrapper->setBKColor(background);
        if (QWidget* content = wrapper->widget())
            content->setStyleSheet(sheet);
    }
}

void Form_Return::SetFontSize(int points)
{
    if (points == m_nFontSize)
        return;
    m_nFontSize = points;
    if (!m_pShownForm)
        return;
    ShowForm(-1, m_pShownForm);
    const QString background = BackgroundColour();
    ApplyTreeStyle(background, points, ReturnTabStyles::IsDark(background));
}

void Form_Return::ApplyTreeStyle(const QString& background, int points, bool dark)
{
    FolderView* tree = ui->treeFolderView;
    tree->setStyleSheet(ReturnTabStyles::TreeStyleSheet(background, points, dark));
    tree->setItemsExpandable(true);
    tree->setExpandsOnDoubleClick(true);
    tree->setMouseTracking(true);
    tree->setAttribute(Qt::WA_AlwaysShowToolTips);
    tree->viewport()->setAttribute(Qt::WA_AlwaysShowToolTips);
    tree->viewport()->removeEventFilter(this);
    tree->viewport()->installEventFilter(this);
    tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString Form_Return::PageStyleSheet(int points, bool dark) const { return ReturnTabStyles::PageStyleSheet(points, dark); }

void Form_Return::ApplyTabStyle(bool dark)
{
    ui->tabForm->setStyleSheet(ReturnTabStyles::TabStyleSheet(BackgroundColour(), dark));
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 3);
    ui->frame->setStyleSheet(ReturnTabStyles::LeftFrameStyleSheet(dark));
    ui->frame_2->setStyleSheet(ReturnTabStyles::RightFrameStyleSheet(dark));
    ui->lblFormDesc->setStyleSheet(ReturnTabStyles::FormDescriptionStyleSheet(dark));
    ui->lblResultLine1->setStyleSheet(ReturnTabStyles::ResultLineStyleSheet(dark));
    ui->lblResultLine2->setStyleSheet(ReturnTabStyles::ResultLineStyleSheet(dark));
}
