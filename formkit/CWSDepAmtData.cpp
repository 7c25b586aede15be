#include "CWSDepAmtData.h"
#include "DependantInfoStruct.h"

CWSDepAmtData::CWSDepAmtData()
    : fld_DepIndex(0, 0, FIELD_ATTR_NONE),
      fld_BaseAmount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_DepNetIncome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_AfterNetIncome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_MaxAmount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_DepAmount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
    addField(fld_DepIndex, "fld_DepIndex");
    addField(fld_BaseAmount, "fld_BaseAmount");
    addField(fld_DepNetIncome, "fld_DepNetIncome");
    addField(fld_AfterNetIncome, "fld_AfterNetIncome");
    addField(fld_MaxAmount, "fld_MaxAmount");
    addField(fld_DepAmount, "fld_DepAmount");
}

void CWSDepAmtData::SetParameter(double baseAmount, double maximum)
{
    fld_BaseAmount = baseAmount;
    fld_MaxAmount = maximum;
}

int CWSDepAmtData::Calculate()
{
    const _OneDependantInfoStru* dep = m_deps ? m_deps->getDep(fld_DepIndex - 1) : nullptr;
    if (fld_DepIndex <= 0 || !dep || !dep->isInUse()) {
        fld_DepNetIncome = 0.0;
        fld_AfterNetIncome = 0.0;
        fld_DepAmount = 0.0;
        return 0;
    }
    fld_DepNetIncome = m_deps->GetDepNetIncConsideringF185(fld_DepIndex - 1);
    double rest = fld_BaseAmount - fld_DepNetIncome;
    fld_AfterNetIncome = rest > 0.0 ? rest : 0.0;
    fld_DepAmount = fld_AfterNetIncome < fld_MaxAmount ? double(fld_AfterNetIncome) : double(fld_MaxAmount);
    if (fld_DepAmount < 0.0)
        fld_DepAmount = 0.0;
    return 0;
}
