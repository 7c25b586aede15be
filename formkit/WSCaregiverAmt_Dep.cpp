#include "WSCaregiverAmt_Dep.h"
#include "BaseTaxPage.h"
#include "CWSCaregiverAmtData.h"

WSCaregiverAmt_Dep::WSCaregiverAmt_Dep(CWSCaregiverAmtData* data, CTaxData_Form* form, BaseTaxPage* parent)
    : WorksheetLinesPage(data, form, parent, tr("Caregiver amount for a dependant"))
{
    setObjectName(QStringLiteral("WSCaregiverAmt_Dep"));
    if (!data)
        return;
    addDependantLine(tr("Dependant"), data->fld_DepIndex, QStringLiteral("fld_DepIndex"));
    addAmountLine(tr("Maximum amount"), data->fld_Maximum, QStringLiteral("fld_Maximum"), true);
    addAmountLine(tr("Income threshold"), data->fld_Threshold, QStringLiteral("fld_Threshold"), true);
    addAmountLine(tr("Dependant's net income"), data->fld_DepNetIncome, QStringLiteral("fld_DepNetIncome"), true);
    addAmountLine(tr("Net income above the threshold (if negative, enter \"0\")"), data->fld_Excess,
                  QStringLiteral("fld_Excess"), true);
    addAmountLine(tr("Caregiver amount (if negative, enter \"0\")"), data->fld_Result, QStringLiteral("fld_Result"), true);
}
