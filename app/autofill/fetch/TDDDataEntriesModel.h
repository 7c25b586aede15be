#pragma once
#include "TDDDataEntry.h"
#include <QAbstractTableModel>
#include <QList>

// The stored deliveries, one row each: S.I.N., update time and tax year. Owns its entries.
class TDDDataEntriesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDDDataEntriesModel(QObject* parent = nullptr);
    ~TDDDataEntriesModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void addEntry(TDDDataEntry* entry);
    bool removeEntry(int row);
    void clearEntries();
    TDDDataEntry* entryAt(int row) const;

private:
    QList<TDDDataEntry*> m_entries;
};
