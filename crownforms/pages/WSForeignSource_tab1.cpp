#include "WSForeignSource_tab1.h"
#include "DataWSForeignSource.h"

WSForeignSource_tab1::WSForeignSource_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : WorksheetLinesPage(data, form, parent, tr("Foreign Source Income Worksheet"))
{
    setObjectName(QStringLiteral("WSForeignSource_tab1"));
    auto* lines = dynamic_cast<DataWSForeignSource*>(data);
    if (!lines)
        return;
    addAmountLine(tr("Foreign income from the slips"), lines->fld_foreginsource_fromslip,
                  QStringLiteral("fld_foreginsource_fromslip"), true);
    addAmountLine(tr("Other foreign income"), lines->fld_foreginsource_other, QStringLiteral("fld_foreginsource_other"),
                  false);
    addAmountLine(tr("Total"), lines->fld_total, QStringLiteral("fld_total"), true);
}
