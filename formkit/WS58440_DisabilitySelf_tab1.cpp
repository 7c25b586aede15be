#include "WS58440_DisabilitySelf_tab1.h"
#include "CWSDisabilityAmtData.h"

WS58440_DisabilitySelf_tab1::WS58440_DisabilitySelf_tab1(CWSDisabilityAmtData* data, CTaxData_Form* form, QWidget* parent)
    : WorksheetLinesPage(data, form, parent, tr("Disability amount for self"))
{
    setObjectName(QStringLiteral("WS58440_DisabilitySelf_tab1"));
    if (!data)
        return;
    addCheckLine(tr("Claim the disability amount (a certificate is on file)"), data->fld_bClaim, QStringLiteral("fld_bClaim"));
    addAmountLine(tr("Child care and attendant care expenses claimed for you"), data->fld_CareCosts, QStringLiteral("fld_CareCosts"), false);
    addAmountLine(tr("Supplement maximum"), data->fld_SupplementMax, QStringLiteral("fld_SupplementMax"), true);
    addAmountLine(tr("Expense threshold"), data->fld_CareThreshold, QStringLiteral("fld_CareThreshold"), true);
    addAmountLine(tr("Expenses above the threshold"), data->fld_CareExcess, QStringLiteral("fld_CareExcess"), true);
    addAmountLine(tr("Supplement for a person under 18 (if negative, enter \"0\")"), data->fld_Supplement, QStringLiteral("fld_Supplement"), true);
}
