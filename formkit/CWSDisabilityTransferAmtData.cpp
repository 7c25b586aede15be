#include "CWSDisabilityTransferAmtData.h"
#include "DependantInfoStruct.h"

CWSDisabilityTransferAmtData::CWSDisabilityTransferAmtData()
    : fld_DepIndex(0, 0, FIELD_ATTR_NONE), fld_bUnder18(0, 0), fld_CareCosts(0.0, 0), fld_UsedByDependant(0.0, 0),
      fld_TransferAmount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
    addField(fld_DepIndex, "fld_DepIndex");
    addField(fld_bUnder18, "fld_bUnder18");
    addField(fld_CareCosts, "fld_CareCosts");
    addField(fld_UsedByDependant, "fld_UsedByDependant");
    addField(fld_TransferAmount, "fld_TransferAmount");
}

void CWSDisabilityTransferAmtData::SetF5848Parameter(double base, double supplementMaximum, double supplementThreshold)
{
    m_base = base;
    m_supplementMaximum = supplementMaximum;
    m_supplementThreshold = supplementThreshold;
}

void CWSDisabilityTransferAmtData::ValidateAndCorrectDepIndex(const DependantInfoStruct* deps)
{
    int idx = fld_DepIndex;
    if (!deps) {
        fld_DepIndex = 0;
        return;
    }
    deps->ValidateAndCorrectDepIndex(idx);
    fld_DepIndex = idx;
    const _OneDependantInfoStru* d = deps->getDep(idx - 1);
    if (d) {
        int age = d->ageAtYearEnd(formkit::kTaxYear);
        fld_bUnder18 = age >= 0 && age < 18;
    }
}

int CWSDisabilityTransferAmtData::Calculate()
{
    if (fld_DepIndex <= 0) {
        fld_TransferAmount = 0.0;
        return 0;
    }
    keepAtLeastZero(fld_CareCosts);
    keepAtLeastZero(fld_UsedByDependant);
    double amount = m_base;
    if (fld_bUnder18) {
        double excess = fld_CareCosts - m_supplementThreshold;
        double supplement = m_supplementMaximum - (excess > 0.0 ? excess : 0.0);
        amount += supplement > 0.0 ? supplement : 0.0;
    }
    amount -= fld_UsedByDependant;
    fld_TransferAmount = amount > 0.0 ? amount : 0.0;
    return 0;
}
