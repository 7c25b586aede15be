#include "WSSch9Fld32900_tab1.h"
#include "DataWSSch9Fld32900.h"

WSSch9Fld32900_tab1::WSSch9Fld32900_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : WorksheetLinesPage(data, form, parent, tr("Donations to government bodies"))
{
    setObjectName(QStringLiteral("WSSch9Fld32900_tab1"));
    auto* lines = dynamic_cast<DataWSSch9Fld32900*>(data);
    if (!lines)
        return;
    addAmountLine(tr("Donations to government bodies from the tax slips"), lines->fld_329_fromslip, QStringLiteral("fld_329_fromslip"), true);
    addAmountLine(tr("Other donations to government bodies"), lines->fld_329_fromother, QStringLiteral("fld_329_fromother"), false);
    addAmountLine(tr("Total"), lines->fld_total, QStringLiteral("fld_total"), true);
}
