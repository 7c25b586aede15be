#include "WSF22100_tab1.h"
#include "DataWSF22100.h"

WSF22100_tab1::WSF22100_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : WorksheetLinesPage(data, form, parent, tr("Field 22100 - Carrying Charges Worksheet"))
{
    setObjectName(QStringLiteral("WSF22100_tab1"));
    auto* lines = dynamic_cast<DataWSF22100*>(data);
    if (!lines)
        return;
    addAmountLine(tr("Carrying charges from the slips"), lines->fld_carrycharge_slip, QStringLiteral("fld_carrycharge_slip"),
                  true);
    addAmountLine(tr("Other carrying charges"), lines->fld_carrycharge_other, QStringLiteral("fld_carrycharge_other"),
                  false);
    addAmountLine(tr("Total"), lines->fld_total, QStringLiteral("fld_total"), true);
}
