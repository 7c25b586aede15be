#include "ReturnFileEntriesModel.h"

ReturnFileEntriesModel::ReturnFileEntriesModel(QObject* parent) : QAbstractTableModel(parent) {}

ReturnFileEntriesModel::~ReturnFileEntriesModel() = default;

int ReturnFileEntriesModel::rowCount(const QModelIndex&) const { return int(m_entries.size()); }

int ReturnFileEntriesModel::columnCount(const QModelIndex&) const { return 3; }

QVariant ReturnFileEntriesModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const ReturnFileEntry* e = EntryAt(index.row());
    if (!e || !index.isValid())
        return QVariant();
    switch (index.column()) {
    case 0:
        return e->name();
    case 1:
        return e->openTime();
    case 2:
        return e->filePath();
    default:
        return QVariant();
    }
}

QVariant ReturnFileEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return QStringLiteral("Tax Payer's Name");
    case 1:
        return QStringLiteral("Last Open Time");
    case 2:
        return QStringLiteral("Return File Path");
    default:
        return QVariant();
    }
}

void ReturnFileEntriesModel::AppendEntry(ReturnFileEntry* entry)
{
    std::unique_ptr<ReturnFileEntry> owned(entry);
    if (!owned)
        return;
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.push_back(std::move(owned));
    endInsertRows();
}

bool ReturnFileEntriesModel::RemoveRow(int row)
{
    if (row < 0 || row >= int(m_entries.size()))
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
    return true;
}

void ReturnFileEntriesModel::Clear()
{
    if (m_entries.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_entries.size()) - 1);
    m_entries.clear();
    endRemoveRows();
}

QString ReturnFileEntriesModel::GetFilePath(const QModelIndex& index) const { return GetFilePathAt(index.row()); }

QString ReturnFileEntriesModel::GetFilePathAt(int row) const
{
    const ReturnFileEntry* e = EntryAt(row);
    return e ? e->filePath() : QString();
}

const ReturnFileEntry* ReturnFileEntriesModel::EntryAt(int row) const
{
    if (row < 0 || row >= int(m_entries.size()))
        return nullptr;
    return m_entries[size_t(row)].get();
}
