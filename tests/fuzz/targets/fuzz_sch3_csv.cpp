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
    // shares, name, proceeds, cost base, outlays
    const Sch3ShareImport::Columns columns{1, 2, 3, 4, 5};
    int rows = 0;
    const Sch3ShareImport::Result first = Sch3ShareImport::apply(form, content, columns, false, &rows);
    if (first == Sch3ShareImport::Imported && (rows < 1 || rows > Sch3ShareImport::kMostRowsPerFile))
        fuzzsupport::broken("sch3_csv", "an import took no rows or more than a file may give");
    const int before = form.extraRowCount();
    const double beforeCount = form.fld_ws_moreentry_num.value;
    const Sch3ShareImport::Columns other{3, 1, 2, 0, 7};
    const Sch3ShareImport::Result second = Sch3ShareImport::apply(form, content, other, true, &rows);
    if (second != Sch3ShareImport::Imported
        && (form.extraRowCount() != before || form.fld_ws_moreentry_num.value != beforeCount))
        fuzzsupport::broken("sch3_csv", "a refused import changed the entries");
    if (second == Sch3ShareImport::Imported && form.extraRowCount() != before + rows)
        fuzzsupport::broken("sch3_csv", "an appended import does not hold the rows before it and its own");
    return 0;
}
