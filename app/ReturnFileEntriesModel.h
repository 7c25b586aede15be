#pragma once
#include "ReturnFileEntry.h"
#include <QAbstractTableModel>
#include <memory>
#include <vector>

// The recently opened return files, as the start page lists them.
class ReturnFileEntriesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReturnFileEntriesModel(QObject* parent = nullptr);
    ~ReturnFileEntriesModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void AppendEntry(ReturnFileEntry* entry);   // takes ownership
    bool RemoveRow(int row);
    void Clear();
    QString GetFilePath(const QModelIndex& index) const;
    QString GetFilePathAt(int row) const;
    const ReturnFileEntry* EntryAt(int row) const;

private:
    std::vector<std::unique_ptr<ReturnFileEntry>> m_entries;
};
