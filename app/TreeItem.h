#pragma once
#include <QTreeWidgetItem>

struct TaxFormEntry;
struct TaxDataEntry;

// An item of the form tree. A section item has no entry; an entry item points at one list
// entry of the shown person (not owned): a form or slip entry, or a note or interview-data
// entry. Notes carry their place in the person's note list as their id.
class TreeItem : public QTreeWidgetItem {
public:
    TreeItem() = default;
    ~TreeItem() override;

    TaxFormEntry* GetEntry() const { return m_entry; }
    void SetEntry(TaxFormEntry* entry)
    {
        m_entry = entry;
        m_dataEntry = nullptr;
    }
    TaxDataEntry* GetDataEntry() const { return m_dataEntry; }
    void SetDataEntry(TaxDataEntry* entry, int id)
    {
        m_dataEntry = entry;
        m_entry = nullptr;
        m_nId = id;
    }
    int GetDataId() const { return m_nId; }

private:
    TaxFormEntry* m_entry = nullptr;
    TaxDataEntry* m_dataEntry = nullptr;
    int m_nId = 0;
};
