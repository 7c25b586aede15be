#include "WS58600_tab1.h"
#include "BaseTaxPage.h"
#include "DataWS58600.h"

WS58600_tab1::WS58600_tab1(DataWS58600* data, CTaxData_Form* form, BaseTaxPage* parent)
    : WorksheetLinesPage(data, form, parent, tr("Tuition amounts transferred from a child or grandchild"))
{
    setObjectName(QStringLiteral("WS58600_tab1"));
    if (!data)
        return;
    addTextLine(tr("Name of the student"), data->fld_StudentName, QStringLiteral("fld_StudentName"));
    addAmountLine(tr("Provincial amount the student designated to you on the tuition certificate"), data->fld_Designated,
                  QStringLiteral("fld_Designated"), false);
    addAmountLine(tr("Maximum transfer for the year"), data->fld_Maximum, QStringLiteral("fld_Maximum"), true);
    addAmountLine(tr("Amount transferred: the designated amount, up to the maximum"), data->fld_Result,
                  QStringLiteral("fld_Result"), true);
}
