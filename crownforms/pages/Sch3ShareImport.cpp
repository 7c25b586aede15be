#include "Sch3ShareImport.h"
#include "FormkitCsv.h"
#include "FormkitFunctions.h"
#include "StructForMoreS3EquityTransaction.h"
#include "TaxData_Sch3.h"
#include <algorithm>
#include <new>
#include <vector>

namespace {

// One row's values, read before the form is touched.
struct Trade {
    double shares = 0.0;
    std::string name;
    double proceeds = 0.0;
    double costBase = 0.0;
    double outlays = 0.0;
};

const std::string* cellAt(const std::vector<std::string>& row, int column)
{
    return column >= 1 && size_t(column) <= row.size() ? &row[size_t(column) - 1] : nullptr;
}

double amountAt(const std::vector<std::string>& row, int column)
{
    const std::string* cell = cellAt(row, column);
    return cell ? myStringToDouble(*cell) : 0.0;
}

} // namespace

int Sch3ShareImport::columnOf(const QString& text)
{
    bool ok = false;
    const int column = text.toInt(&ok, 10);
    return ok ? column : 0;
}

Sch3ShareImport::Result Sch3ShareImport::apply(TaxData_Sch3& form, const std::string& content, const Columns& columns,
                                               bool append, int* rowsTaken)
{
    if (rowsTaken)
        *rowsTaken = 0;
    std::vector<Trade> trades;
    try {
        const std::vector<std::vector<std::string>> rows = ParseCSV(content);
        const size_t n = std::min(rows.size(), size_t(kMostRowsPerFile));
        trades.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const std::vector<std::string>& row = rows[i];
            Trade& t = trades[i];
            t.shares = amountAt(row, columns.shares);
            if (const std::string* name = cellAt(row, columns.name))
                t.name = *name;
            t.proceeds = amountAt(row, columns.proceeds);
            t.costBase = amountAt(row, columns.costBase);
            t.outlays = amountAt(row, columns.outlays);
        }
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    }
    if (trades.empty())
        return NoRows;
    const int before = append ? form.extraRowCount() : 0;
    const int n = int(trades.size());
    if (before + n > kMostExtraEntries)
        return TooManyEntries;
    try {
        // Making the entries is the one step that may fail; it leaves the list as it was.
        form.AllocateMoreEquityEntries(before + n);
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    }
    for (int i = 0; i < n; ++i) {
        StructForMoreS3EquityTransaction& e = form.extraRow(before + i);
        for (CField* f : e.fields())
            f->resetToDefault();  // a replaced entry keeps nothing of the old one
        const Trade& t = trades[size_t(i)];
        e.fld_num = t.shares;
        e.fld_name = t.name.c_str();
        e.fld_disposition = t.proceeds;
        e.fld_costbase = t.costBase;
        e.fld_expenses = t.outlays;
    }
    form.fld_ws_moreentry_num = double(before + n);
    if (rowsTaken)
        *rowsTaken = n;
    return Imported;
}
