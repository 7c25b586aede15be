#pragma once
#include <QAbstractTableModel>

class TaxData_Sch3;

// The extra share entries of Schedule 3 as a table: the row number, the five entered columns
// (number of shares, name, acquisition year, proceeds, cost base, outlays) and the gain. An
// accepted edit goes straight into the entry and the schedule is recalculated at once. The
// model keeps no copy: it reads the form's entries at every call.
class TblMdlSch3ExtraShares : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RowNumber, Shares, Name, Year, Proceeds, CostBase, Outlays, Gain, kColumns };

    TblMdlSch3ExtraShares(TaxData_Sch3* form, QObject* parent);
    ~TblMdlSch3ExtraShares() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool isEntry(const QModelIndex& index) const;

    TaxData_Sch3* m_form;
};
