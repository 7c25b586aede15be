#include "FolderView.h"
#include "CEnumTaxFormObj.h"
#include "CEnumTaxNoteObj.h"
#include "CEnumTaxSlipObj.h"
#include "CEnumTaxWizardObj.h"
#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ReturnFileData.h"
#include "TaxDataFactory.h"
#include "TreeItem.h"
#include "TreeItemForm.h"
#include <QMenu>
#include <functional>

namespace {
// The summary and two helper forms are reached otherwise, never through "Tax Forms".
bool isHiddenFormType(int type) { return type == 93 || type == 159 || type == 165; }

QString noteTitle(const TaxDataEntry* entry)
{
    CString name;
    if (entry && entry->pObject)
        entry->pObject->GetDisplayName(name);
    return QString(name);
}

QString wizardTitle(const TaxDataEntry* entry)
{
    const char* caption = entry ? GlobalTables::taxWizardCaption(entry->nType) : nullptr;
    return caption ? QString::fromLatin1(caption) : QString();
}

QString formTitle(bool coupled, const TaxFormEntry* entry)
{
    CString title;
    if (entry)
        GetFormEntryTitle(coupled, *entry, title);
    return QString(title);
}

QString slipTitle(bool coupled, const TaxFormEntry* entry)
{
    CString title;
    if (entry)
        GetSlipEntryTitle(coupled, *entry, title);
    return QString(title);
}
} // namespace

void GetSlipEntryTitle(bool coupled, const TaxFormEntry& entry, CString& text)
{
    CString name;
    if (entry.pForm) {
        entry.pForm->GetDisplayName(name);
        // Slips made by the auto-fill import carry bit 0 of the flags word.
        if (entry.pForm->flags() & 1u)
            name = name + " by AFR";
    }
    if (coupled && entry.nShareId > 0)
        text = CString("S-");
    const char* caption = GlobalTables::slipCaption(entry.nType);
    text = text + CString(caption ? caption : "");
    if (!name.IsEmpty())
        text = text + " - " + name;
}

// Fills "Tax Forms" by reusing the items already there, position by position.
class CPopFormObj : public CEnumTaxFormObj {
public:
    explicit CPopFormObj(bool coupled) : m_bCoupled(coupled) {}
    bool EnumOneItem(TaxFormEntry* entry, void* context) override
    {
        auto* tree = static_cast<FolderView*>(context);
        if (!entry || isHiddenFormType(entry->nType))
            return true;
        const QString title = formTitle(m_bCoupled, entry);
        if (m_pCursor) {
            m_pCursor->setText(0, title);
            m_pCursor->SetEntry(entry);
            m_pCursor = tree->NextItemInSection(m_pCursor);
        } else {
            auto* item = new TreeItemForm;
            item->setText(0, title);
            item->SetEntry(entry);
            tree->m_pForms->addChild(item);
        }
        return true;
    }
    bool BeginEnum(void* context) override
    {
        auto* tree = static_cast<FolderView*>(context);
        m_pCursor = tree->m_pForms->childCount() > 0 ? static_cast<TreeItem*>(tree->m_pForms->child(0)) : nullptr;
        return true;
    }
    bool EndEnum(void* context) override
    {
        auto* tree = static_cast<FolderView*>(context);
        if (m_pCursor)
            tree->RemoveItemsFrom(tree->m_pForms, m_pCursor);
        m_pCursor = nullptr;
        return true;
    }

private:
    bool m_bCoupled;
    TreeItem* m_pCursor = nullptr;
};

// The same for "Tax Slips".
class CPopSlipObj : public CEnumTaxSlipObj {
public:
    explicit CPopSlipObj(bool coupled) : m_bCoupled(coupled) {}
    bool EnumOneItem(TaxFormEntry* entry, void* context) override
    {
        auto* tree = static_cast<FolderView*>(context);
        if (!entry)
            return true;
        const QString title = slipTitle(m_bCoupled, entry);
        if (m_pCursor) {
            m_pCursor->setText(0, title);
            m_pCursor->SetEntry(entry);
            m_pCursor = tree->NextItemInSection(m_pCursor);
        } else {
            auto* item = new TreeItem;
            item->setText(0, title);
            item->SetEntry(entry);
            tree->m_pSlips->addChild(item);
        }
        return true;
    }
    bool BeginEnum(void* context) override
    {
        auto* tree = static_cast<FolderView*>(context);
        m_pCursor = tree->m_pSlips->childCount() > 0 ? static_cast<TreeItem*>(tree->m_pSlips->child(0)) : nullptr;
        return true;
    }
    bool EndEnum(void* context) override
    {
        auto* tree = static_cast<FolderView*>(context);
        if (m_pCursor)
            tree->RemoveItemsFrom(tree->m_pSlips, m_pCursor);
        m_pCursor = nullptr;
        return true;
    }

private:
    bool m_bCoupled;
    TreeItem* m_pCursor = nullptr;
};

class CPopNoteObj : public CEnumTaxNoteObj {
public:
    bool EnumOneItem(TaxDataEntry* entry, void* context) override
    {
        auto* tree = static_cast<FolderView*>(context);
        ++count;
        auto* item = new TreeItem;
        item->setText(0, noteTitle(entry));
        item->SetDataEntry(entry, count);
        tree->m_pNotes->addChild(item);
        return true;
    }
};

class CPopWizObj : public CEnumTaxWizardObj {
public:
    bool EnumOneItem(TaxDataEntry* entry, void* context) override
    {
        auto* tree = static_cast<FolderView*>(context);
        ++count;
        auto* item = new TreeItem;
        item->setText(0, wizardTitle(entry));
        item->SetDataEntry(entry, count);
        tree->m_pWizard->addChild(item);
        return true;
    }
};

FolderView::FolderView(QWidget* parent)
    : QTreeWidget(parent), m_pStart(new TreeItem), m_pSlips(new TreeItem), m_pWizard(new TreeItem),
      m_pNotes(new TreeItem), m_pForms(new TreeItem), m_pResult(new TreeItem)
{
    setColumnCount(1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    connect(this, &QWidget::customContextMenuRequested, this, &FolderView::ShowContextMenu);
}

FolderView::~FolderView()
{
    // Section items that were never added to the tree are not the tree's to delete.
    for (TreeItem* section : {m_pResult, m_pForms, m_pNotes, m_pWizard, m_pSlips, m_pStart})
        if (indexOfTopLevelItem(section) < 0)
            delete section;
}

void FolderView::resizeEvent(QResizeEvent* event) { QTreeWidget::resizeEvent(event); }

void FolderView::SetReturnData(ReturnFileData* data)
{
    m_pData = data;
    if (!data)
        return;
    QFont bold = font();
    bold.setWeight(75);
    const auto addSection = [this, &bold](TreeItem* item, const QString& text) {
        item->setText(0, text);
        item->setFont(0, bold);
        if (indexOfTopLevelItem(item) < 0)
            addTopLevelItem(item);
    };
    addSection(m_pStart, tr("Start"));
    addSection(m_pSlips, tr("Tax Slips"));
    m_pSlips->setToolTip(0, tr("Right click to add more tax slips"));
    addSection(m_pWizard, tr("Pathway Wizard"));
    addSection(m_pNotes, tr("Tax Notes"));
    RebuildNotes();
    m_pNotes->setExpanded(true);
    addSection(m_pForms, tr("Tax Forms"));
    RebuildAll();
    m_pSlips->setExpanded(true);
    m_pWizard->setExpanded(true);
    m_pNotes->setExpanded(true);
    m_pForms->setExpanded(true);
    addSection(m_pResult, tr("Result"));
}

void FolderView::RebuildAll()
{
    if (!m_pData)
        return;
    ClearSection(m_pWizard);
    CPopWizObj wizards;
    m_pData->GetCurrentTaxData()->EnumTaxWizards(wizards, this);
    RebuildForms();
    RebuildSlips();
    RebuildNotes();
}

void FolderView::RebuildForms()
{
    if (!m_pData)
        return;
    CPopFormObj forms(m_pData->IsCoupled());
    m_pData->GetCurrentTaxData()->EnumTaxForms(forms, this);
}

void FolderView::RebuildSlips()
{
    if (!m_pData)
        return;
    CPopSlipObj slips(m_pData->IsCoupled());
    m_pData->GetCurrentTaxData()->EnumTaxSlips(slips, this);
}

void FolderView::RebuildNotes()
{
    if (!m_pData)
        return;
    ClearSection(m_pNotes);
    CPopNoteObj notes;
    m_pData->GetCurrentTaxData()->EnumTaxNotes(notes, this);
}

void FolderView::ClearForms() { ClearSection(m_pForms); }
void FolderView::ClearSlips() { ClearSection(m_pSlips); }
void FolderView::ClearNotes() { ClearSection(m_pNotes); }

void FolderView::ClearSection(TreeItem* section)
{
    while (section->childCount() > 0)
        delete section->takeChild(section->childCount() - 1);
}

TreeItem* FolderView::NextItemInSection(TreeItem* item) const
{
    QTreeWidgetItem* section = item ? item->parent() : nullptr;
    if (!section)
        return nullptr;
    const int next = section->indexOfChild(item) + 1;
    return next < section->childCount() ? static_cast<TreeItem*>(section->child(next)) : nullptr;
}

void FolderView::RemoveItemsFrom(TreeItem* section, TreeItem* item)
{
    while (item) {
        TreeItem* next = NextItemInSection(item);
        section->removeChild(item);
        delete item;
        item = next;
    }
}

void FolderView::RefreshFormTitles()
{
    const bool coupled = m_pData && m_pData->IsCoupled();
    for (int i = 0; i < m_pForms->childCount(); ++i) {
        auto* item = static_cast<TreeItem*>(m_pForms->child(i));
        item->setText(0, formTitle(coupled, item->GetEntry()));
    }
}

void FolderView::RefreshSlipAndNoteTitles()
{
    const bool coupled = m_pData && m_pData->IsCoupled();
    for (int i = 0; i < m_pSlips->childCount(); ++i) {
        auto* item = static_cast<TreeItem*>(m_pSlips->child(i));
        item->setText(0, slipTitle(coupled, item->GetEntry()));
    }
    for (int i = 0; i < m_pNotes->childCount(); ++i) {
        auto* item = static_cast<TreeItem*>(m_pNotes->child(i));
        item->setText(0, noteTitle(item->GetDataEntry()));
    }
}

void FolderView::SelectEntry(int category, int id)
{
    const auto findIn = [](TreeItem* section, const std::function<bool(TreeItem*)>& match) -> TreeItem* {
        for (int i = 0; i < section->childCount(); ++i) {
            auto* item = static_cast<TreeItem*>(section->child(i));
            if (match(item))
                return item;
        }
        return nullptr;
    };
    const auto byInstance = [id](TreeItem* item) { return item->GetEntry() && item->GetEntry()->nInstance == id; };
    TreeItem* found = nullptr;
    if (category == kCategorySlip) {
        found = findIn(m_pSlips, byInstance);
    } else if (category == kCategoryNote) {
        found = findIn(m_pNotes, [id](TreeItem* item) { return item->GetDataEntry() && item->GetDataId() == id; });
    } else if (category == kCategoryForm) {
        if (m_pForms->childCount() == 0) {
            clearSelection();
            setCurrentItem(nullptr);
            return;
        }
        found = findIn(m_pForms, byInstance);
    }
    if (!found && m_pForms->childCount() > 0)
        found = static_cast<TreeItem*>(m_pForms->child(0));
    if (found) {
        setCurrentItem(found);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
}

TreeItem* FolderView::SelectedItem() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? nullptr : static_cast<TreeItem*>(items.first());
}

TreeItem* FolderView::SectionOf(const TreeItem* item) const
{
    return item ? static_cast<TreeItem*>(item->parent()) : nullptr;
}

bool FolderView::GetSelection(int& category, int& type, int& id) const
{
    category = -1;
    type = 0;
    id = 0;
    TreeItem* item = SelectedItem();
    if (!item)
        return false;
    if (item == m_pResult) {
        category = kCategoryResult;
        type = 93;
        return true;
    }
    TreeItem* section = SectionOf(item);
    if ((section == m_pForms || section == m_pSlips) && item->GetEntry()) {
        category = section == m_pForms ? kCategoryForm : kCategorySlip;
        type = item->GetEntry()->nType;
        id = item->GetEntry()->nInstance;
        return true;
    }
    if (section == m_pNotes && item->GetDataEntry()) {
        category = kCategoryNote;
        id = item->GetDataId();
        return true;
    }
    return false;
}

bool FolderView::RemoveSelectedItem()
{
    TreeItem* item = SelectedItem();
    TreeItem* section = SectionOf(item);
    if (!item || (section != m_pForms && section != m_pSlips && section != m_pNotes))
        return false;
    section->removeChild(item);
    delete item;
    viewport()->update();
    return true;
}

int FolderView::ContextMenuKind() const
{
    TreeItem* item = SelectedItem();
    if (!item)
        return -1;
    if (item == m_pSlips)
        return 0;
    if (item == m_pForms)
        return 10;
    if (item == m_pNotes)
        return 20;
    TreeItem* section = SectionOf(item);
    if (section == m_pSlips)
        return 1;
    if (section == m_pForms)
        return 11;
    if (section == m_pNotes)
        return 21;
    return -1;
}

QMenu* FolderView::CreateContextMenu()
{
    const int kind = ContextMenuKind();
    const char* name = nullptr;
    switch (kind) {
    case 0:
        name = QT_TR_NOOP("Slips menu");
        break;
    case 1:
        name = QT_TR_NOOP("Slip menu");
        break;
    case 10:
        name = QT_TR_NOOP("Forms menu");
        break;
    case 11:
        name = QT_TR_NOOP("Form menu");
        break;
    case 20:
    case 21:
        name = QT_TR_NOOP("Note menu");
        break;
    default:
        return nullptr;
    }
    auto* menu = new QMenu(tr(name), this);
    auto* window = qobject_cast<MainWindow*>(this->window());
    if (!window)
        window = GetMainWindow();
    if (window)
        window->AddContextMenuActions(kind, menu);
    return menu;
}

void FolderView::ShowContextMenu(const QPoint& pos)
{
    QMenu* menu = CreateContextMenu();
    if (!menu)
        return;
    menu->exec(mapToGlobal(pos));
    delete menu;
}
