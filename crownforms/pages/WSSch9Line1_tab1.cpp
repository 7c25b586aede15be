#include "WSSch9Line1_tab1.h"
#include "DataWSSch9Line1.h"

WSSch9Line1_tab1::WSSch9Line1_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : WorksheetLinesPage(data, form, parent, tr("Donations - Line 1 Worksheet"))
{
    setObjectName(QStringLiteral("WSSch9Line1_tab1"));
    auto* lines = dynamic_cast<DataWSSch9Line1*>(data);
    if (!lines)
        return;
    addAmountLine(tr("Donations from the tax slips"), lines->fld_1_fromslip, QStringLiteral("fld_1_fromslip"), true);
    addAmountLine(tr("Other donations"), lines->fld_1_fromother, QStringLiteral("fld_1_fromother"), false);
    addAmountLine(tr("Total"), lines->fld_total, QStringLiteral("fld_total"), true);
}
