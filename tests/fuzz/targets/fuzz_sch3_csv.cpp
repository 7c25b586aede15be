// A comma-separated file of share trades imported into Schedule 3's extra share
// entries (Sch3ShareImport::apply), as the share page does: the five columns 1
// to 5 replacing the entries, then the same file appended through other
// columns. A refused import changes nothing.
#include "FuzzSupport.h"
#include "Sch3ShareImport.h"
#include "TaxData_Sch3.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string content = fuzzsupport::text(data, size);
    TaxData_Sch3 form;
    Sch3ShareImport::Columns columns;
    columns.shares = 1;
    columns.name = 2;
    columns.proceeds = 3;
    columns.costBase = 4;
    columns.outlays = 5;
    int rows = 0;
    const Sch3ShareImport::Result first = Sch3ShareImport::apply(form, content, columns, false, &rows);
    if (first == Sch3ShareImport::Imported && (rows < 1 || rows > Sch3ShareImport::kMostRowsPerFile))
        fuzzsupport::broken("sch3_csv", "an import took no rows or more than a file may give");
    const int before = form.extraRowCount();
    const double beforeCount = form.fld_ws_moreentry_num.value;
    Sch3ShareImport::Columns other;
    other.shares = 3;
    other.name = 1;
    other.proceeds = 2;
    other.costBase = 0;
    other.outlays = 7;
    const Sch3ShareImport::Result second = Sch3ShareImport::apply(form, content, other, true, &rows);
    if (second != Sch3ShareImport::Imported
        && (form.extraRowCount() != before || form.fld_ws_moreentry_num.value != beforeCount))
        fuzzsupport::broken("sch3_csv", "a refused import changed the entries");
    if (second == Sch3ShareImport::Imported && form.extraRowCount() != before + rows)
        fuzzsupport::broken("sch3_csv", "an appended import does not hold the rows before it and its own");
    return 0;
}
