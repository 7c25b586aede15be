#include "WSOtherInterest_tab1.h"
#include "DataWSOtherInterest.h"

WSOtherInterest_tab1::WSOtherInterest_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : WorksheetLinesPage(data, form, parent, tr("Other Interest Income Worksheet"))
{
    setObjectName(QStringLiteral("WSOtherInterest_tab1"));
    auto* lines = dynamic_cast<DataWSOtherInterest*>(data);
    if (!lines)
        return;
    addAmountLine(tr("Bank interest"), lines->fld_ws_9909_2, QStringLiteral("fld_ws_9909_2"), false);
    addAmountLine(tr("Bond interest"), lines->fld_ws_9910_2, QStringLiteral("fld_ws_9910_2"), false);
    addAmountLine(tr("Trust interest"), lines->fld_ws_9911_2, QStringLiteral("fld_ws_9911_2"), false);
    addAmountLine(tr("Mortgage interest"), lines->fld_ws_9912_2, QStringLiteral("fld_ws_9912_2"), false);
    addAmountLine(tr("Total"), lines->fld_total, QStringLiteral("fld_total"), true);
}
