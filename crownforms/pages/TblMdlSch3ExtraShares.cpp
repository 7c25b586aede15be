#include "TblMdlSch3ExtraShares.h"
#include "StructForMoreS3EquityTransaction.h"
#include "TaxData_Sch3.h"

namespace {

// Two decimals, a point, no thousands separators: 1234.5 -> "1234.50", -20 -> "-20.00".
void FormatAmount(double value, CString& out) { out = QStringLiteral("%1").arg(value, 0, 'f', 2, QLatin1Char(' ')); }

const char* const kHeaders[] = {"",
                                "Num. Shares",
                                "Name",
                                "Acq. Year",
                                "Disposition (Selling Price)",
                                "Costbase (buying price)",
                                "Expenses",
                                "Net Gain (Loss)"};

} // namespace

TblMdlSch3ExtraShares::TblMdlSch3ExtraShares(TaxData_Sch3* form, QObject* parent)
    : QAbstractTableModel(parent), m_form(form)
{
}

TblMdlSch3ExtraShares::~TblMdlSch3ExtraShares() = default;

int TblMdlSch3ExtraShares::rowCount(const QModelIndex&) const
{
    // The entries the form holds: the array's own length, whatever the count field says.
    return m_form ? m_form->extraRowCount() : 0;
}

int TblMdlSch3ExtraShares::columnCount(const QModelIndex&) const { return kColumns; }

bool TblMdlSch3ExtraShares::isEntry(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < rowCount() && index.column() >= 0
           && index.column() < kColumns;
}

QVariant TblMdlSch3ExtraShares::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !isEntry(index))
        return QVariant();
    const StructForMoreS3EquityTransaction& e = m_form->extraRow(index.row());
    CString text;
    switch (index.column()) {
    case RowNumber: text = QStringLiteral("%1").arg(index.row() + 1); break;
    case Shares: FormatAmount(e.fld_num.value, text); break;
    case Name: text = e.fld_name.value; break;
    case Year: text = e.fld_year.value; break;
    case Proceeds: FormatAmount(e.fld_disposition.value, text); break;
    case CostBase: FormatAmount(e.fld_costbase.value, text); break;
    case Outlays: FormatAmount(e.fld_expenses.value, text); break;
    case Gain: FormatAmount(e.fld_gain.value, text); break;
    default: return QVariant();
    }
    return QString(text);
}

bool TblMdlSch3ExtraShares::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !isEntry(index) || index.column() == RowNumber || index.column() == Gain)
        return false;
    StructForMoreS3EquityTransaction& e = m_form->extraRow(index.row());
    switch (index.column()) {
    case Shares: e.fld_num = value.toDouble(); break;
    case Name: e.fld_name = value.toString(); break;
    case Year: e.fld_year = value.toString(); break;
    case Proceeds: e.fld_disposition = value.toDouble(); break;
    case CostBase: e.fld_costbase = value.toDouble(); break;
    case Outlays: e.fld_expenses = value.toDouble(); break;
    default: return false;
    }
    m_form->CalculateBeforeLine193();
    emit dataChanged(index, index, {});
    return true;
}

QVariant TblMdlSch3ExtraShares::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns)
        return QVariant();
    return QString::fromLatin1(kHeaders[section]);
}

Qt::ItemFlags TblMdlSch3ExtraShares::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() >= Shares && index.column() <= Outlays)
        f |= Qt::ItemIsEditable;
    return f;
}
