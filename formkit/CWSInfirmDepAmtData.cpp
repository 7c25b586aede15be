#include "CWSInfirmDepAmtData.h"
#include "DependantInfoStruct.h"

CWSInfirmDepAmtData::CWSInfirmDepAmtData()
    : fld_DepIndex(0, 0, FIELD_ATTR_NONE),
      fld_BaseAmount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_DepNetIncome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_AfterNetIncome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_MaxAmount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_CaregiverAmount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_EligibleDepClaim(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_Result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
    addField(fld_DepIndex, "fld_DepIndex");
    addField(fld_BaseAmount, "fld_BaseAmount");
    addField(fld_DepNetIncome, "fld_DepNetIncome");
    addField(fld_AfterNetIncome, "fld_AfterNetIncome");
    addField(fld_MaxAmount, "fld_MaxAmount");
    addField(fld_CaregiverAmount, "fld_CaregiverAmount");
    addField(fld_EligibleDepClaim, "fld_EligibleDepClaim");
    addField(fld_Result, "fld_Result");
}

void CWSInfirmDepAmtData::SetParameterAndF5816Info(double baseAmount, double maximum, int eligibleDepIndex,
                                                   double eligibleDepAmount)
{
    fld_BaseAmount = baseAmount;
    fld_MaxAmount = maximum;
    m_eligibleDepIndex = eligibleDepIndex;
    m_eligibleDepAmount = eligibleDepAmount;
}

int CWSInfirmDepAmtData::Calculate()
{
    // The spouse as the cared-for person: the caller has set the spouse's net income, and the
    // spouse amount already claimed comes off as an eligible dependant's claim does.
    const bool spouse = fld_DepIndex == kSpouse;
    const _OneDependantInfoStru* dep = m_deps && !spouse ? m_deps->getDep(fld_DepIndex - 1) : nullptr;
    if (!spouse && (fld_DepIndex <= 0 || !dep || !dep->isInUse())) {
        fld_DepNetIncome = 0.0;
        fld_AfterNetIncome = 0.0;
        fld_CaregiverAmount = 0.0;
        fld_EligibleDepClaim = 0.0;
        fld_Result = 0.0;
        return 0;
    }
    if (!spouse)
        fld_DepNetIncome = m_deps->GetDepNetIncConsideringF185(fld_DepIndex - 1);
    double rest = fld_BaseAmount - fld_DepNetIncome;
    fld_AfterNetIncome = rest > 0.0 ? rest : 0.0;
    double amount = fld_AfterNetIncome < fld_MaxAmount ? double(fld_AfterNetIncome) : double(fld_MaxAmount);
    fld_CaregiverAmount = amount > 0.0 ? amount : 0.0;
    fld_EligibleDepClaim = fld_DepIndex == m_eligibleDepIndex && m_eligibleDepAmount > 0.0 ? m_eligibleDepAmount : 0.0;
    double result = fld_CaregiverAmount - fld_EligibleDepClaim;
    fld_Result = result > 0.0 ? result : 0.0;
    return 0;
}
