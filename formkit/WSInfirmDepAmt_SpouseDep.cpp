#include "WSInfirmDepAmt_SpouseDep.h"
#include "CWSInfirmDepAmtData.h"

WSInfirmDepAmt_SpouseDep::WSInfirmDepAmt_SpouseDep(CWSInfirmDepAmtData* data, CTaxData_Form* form, QWidget* parent)
    : WSInfirmDepAmt_SpouseDep(data, form, parent, tr("Caregiver amount for your eligible dependant"))
{
    setObjectName(QStringLiteral("WSInfirmDepAmt_SpouseDep"));
}

WSInfirmDepAmt_SpouseDep::WSInfirmDepAmt_SpouseDep(CWSInfirmDepAmtData* data, CTaxData_Form* form, QWidget* parent,
                                                   const QString& heading)
    : WorksheetLinesPage(data, form, parent, heading)
{
    if (!data)
        return;
    m_dependant = addDependantLine(tr("Dependant"), data->fld_DepIndex, QStringLiteral("fld_DepIndex"));
    addAmountLine(tr("Base amount"), data->fld_BaseAmount, QStringLiteral("fld_BaseAmount"), true);
    addAmountLine(tr("Dependant's net income"), data->fld_DepNetIncome, QStringLiteral("fld_DepNetIncome"), true);
    addAmountLine(tr("Base amount minus net income (if negative, enter \"0\")"), data->fld_AfterNetIncome, QStringLiteral("fld_AfterNetIncome"), true);
    addAmountLine(tr("Maximum amount"), data->fld_MaxAmount, QStringLiteral("fld_MaxAmount"), true);
    addAmountLine(tr("Caregiver amount: the lesser of the two lines above"), data->fld_CaregiverAmount, QStringLiteral("fld_CaregiverAmount"), true);
    addAmountLine(tr("Amount claimed for the same dependant as an eligible dependant"), data->fld_EligibleDepClaim, QStringLiteral("fld_EligibleDepClaim"), true);
    addAmountLine(tr("Caregiver amount claimed (if negative, enter \"0\")"), data->fld_Result, QStringLiteral("fld_Result"), true);
}
