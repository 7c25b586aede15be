#include "WSAgeAmount_tab1.h"
#include "CWSAgeAmtData.h"

WSAgeAmount_tab1::WSAgeAmount_tab1(CWSAgeAmtData* data, CTaxData_Form* form, QWidget* parent)
    : WorksheetLinesPage(data, form, parent, tr("Age amount"))
{
    setObjectName(QStringLiteral("WSAgeAmount_tab1"));
    if (!data)
        return;
    addAmountLine(tr("Maximum age amount"), data->fld_AgeMaximum, QStringLiteral("fld_AgeMaximum"), true);
    addAmountLine(tr("Net income"), data->fld_AgeNetIncome, QStringLiteral("fld_AgeNetIncome"), true);
    addAmountLine(tr("Income threshold"), data->fld_AgeThreshold, QStringLiteral("fld_AgeThreshold"), true);
    addAmountLine(tr("Net income above the threshold (if negative, enter \"0\")"), data->fld_AgeExcess, QStringLiteral("fld_AgeExcess"), true);
    addAmountLine(tr("Reduction: 15% of the income above the threshold"), data->fld_AgeReduction, QStringLiteral("fld_AgeReduction"), true);
    addAmountLine(tr("Age amount: the maximum minus the reduction (if negative, enter \"0\")"), data->fld_AgeAmount, QStringLiteral("fld_AgeAmount"), true);
}
