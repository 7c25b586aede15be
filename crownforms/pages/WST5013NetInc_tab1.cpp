#include "WST5013NetInc_tab1.h"
#include "DataWST5013NetInc.h"

WST5013NetInc_tab1::WST5013NetInc_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : WorksheetLinesPage(data, form, parent, tr("Partnership Net Income(Loss) Worksheet"))
{
    setObjectName(QStringLiteral("WST5013NetInc_tab1"));
    auto* lines = dynamic_cast<DataWST5013NetInc*>(data);
    if (!lines)
        return;
    addAmountLine(tr("Net income (loss) before the items below"), lines->fld_ws_9946, QStringLiteral("fld_ws_9946"),
                  false);
    addAmountLine(tr("Return of fuel charge proceeds to farmers tax credit"), lines->fld_ws_9951,
                  QStringLiteral("fld_ws_9951"), false);
    addAmountLine(tr("Net income (loss)"), lines->fld_ws_netinc, QStringLiteral("fld_ws_netinc"), true);
    addAmountLine(tr("Field 67650: tax shelter loss or deduction"), lines->fld_ws_6765, QStringLiteral("fld_ws_6765"),
                  false);
    addAmountLine(tr("Field 68100: cumulative investment income"), lines->fld_ws_6810, QStringLiteral("fld_ws_6810"),
                  false);
    addAmountLine(tr("Field 68080: cumulative investment expenses"), lines->fld_ws_6808, QStringLiteral("fld_ws_6808"),
                  false);
    addAmountLine(tr("Field 54950: section 31 farm loss"), lines->fld_ws_5495, QStringLiteral("fld_ws_5495"), false);
    addAmountLine(tr("Field 55070: RRSP earned income"), lines->fld_ws_5507, QStringLiteral("fld_ws_5507"), false);
    addAmountLine(tr("Field 53450: income with tax withheld"), lines->fld_ws_5345, QStringLiteral("fld_ws_5345"),
                  false);
    addAmountLine(tr("Field 53540: deemed limited partnership loss"), lines->fld_ws_5354, QStringLiteral("fld_ws_5354"),
                  false);
}
