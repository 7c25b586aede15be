#pragma once
#include "CString.h"
#include <QTreeWidget>

class QMenu;
class ReturnFileData;
class TreeItem;
struct TaxFormEntry;

// The form tree of a return tab: what the shown person holds, in six fixed sections
// ("Start", "Tax Slips", "Pathway Wizard", "Tax Notes", "Tax Forms", "Result"). Each entry
// item points at the list entry it shows; the tree reads the return and never changes it.
class FolderView : public QTreeWidget {
    Q_OBJECT
public:
    // Entry categories of GetSelection and SelectEntry.
    static constexpr int kCategoryForm = 0;
    static constexpr int kCategorySlip = 1;
    static constexpr int kCategoryNote = 3;
    static constexpr int kCategoryResult = 99;

    explicit FolderView(QWidget* parent = nullptr);
    ~FolderView() override;

    // Stores the return (not owned) and builds every section from its shown person; a null
    // return leaves the tree as it is.
    void SetReturnData(ReturnFileData* data);
    ReturnFileData* ReturnData() const { return m_pData; }

    void RebuildAll();
    void RebuildForms();
    void RebuildSlips();
    void RebuildNotes();
    void ClearForms();
    void ClearSlips();
    void ClearNotes();
    void RefreshFormTitles();
    void RefreshSlipAndNoteTitles();

    // Makes the item of an entry current; an unknown entry selects the first form.
    void SelectEntry(int category, int id);
    TreeItem* SelectedItem() const;
    // category -1, type 0, id 0 and false unless a form, slip, note or the "Result" item is
    // selected.
    bool GetSelection(int& category, int& type, int& id) const;
    // Takes a selected form, slip or note item out of the tree.
    bool RemoveSelectedItem();

    TreeItem* NextItemInSection(TreeItem* item) const;
    // Removes and deletes item and every later item of the section.
    void RemoveItemsFrom(TreeItem* section, TreeItem* item);
    void ClearSection(TreeItem* section);

    TreeItem* StartSection() const { return m_pStart; }
    TreeItem* SlipSection() const { return m_pSlips; }
    TreeItem* WizardSection() const { return m_pWizard; }
    TreeItem* NoteSection() const { return m_pNotes; }
    TreeItem* FormSection() const { return m_pForms; }
    TreeItem* ResultItem() const { return m_pResult; }

    // The context menu's kind for the selected item (0, 1, 10, 11, 20, 21), -1 for none.
    int ContextMenuKind() const;
    // The context menu for the selected item with the main window's actions, or null; the
    // caller owns it.
    QMenu* CreateContextMenu();

public slots:
    void ShowContextMenu(const QPoint& pos);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CPopFormObj;
    friend class CPopSlipObj;
    friend class CPopNoteObj;
    friend class CPopWizObj;

    TreeItem* SectionOf(const TreeItem* item) const;

    // Section items; the tree owns them.
    TreeItem* m_pStart;
    TreeItem* m_pSlips;
    TreeItem* m_pWizard;
    TreeItem* m_pNotes;
    TreeItem* m_pForms;
    TreeItem* m_pResult;
    ReturnFileData* m_pData = nullptr;
};

// A slip entry's tree title, appended to text (which callers pass empty): "S-" for a shared
// slip of a coupled return, the slip type's caption, then " - " and the slip's own name.
void GetSlipEntryTitle(bool coupled, const TaxFormEntry& entry, CString& text);
