#include "CWSCaregiverAmtData.h"
#include "DependantInfoStruct.h"

CWSCaregiverAmtData::CWSCaregiverAmtData()
    : fld_DepIndex(0, 0, FIELD_ATTR_NONE),
      fld_Maximum(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_Threshold(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_DepNetIncome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_Excess(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_Result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
    addField(fld_DepIndex, "fld_DepIndex");
    addField(fld_Maximum, "fld_Maximum");
    addField(fld_Threshold, "fld_Threshold");
    addField(fld_DepNetIncome, "fld_DepNetIncome");
    addField(fld_Excess, "fld_Excess");
    addField(fld_Result, "fld_Result");
}

void CWSCaregiverAmtData::SetParameter(double maximum, double threshold)
{
    m_fromBase = false;
    fld_Maximum = maximum;
    fld_Threshold = threshold;
}

void CWSCaregiverAmtData::SetParameter(double base, double maximum, int eligibleDepIndex, double eligibleDepClaim)
{
    m_fromBase = true;
    m_base = base;
    fld_Maximum = maximum;
    fld_Threshold = 0.0;
    m_eligibleDepIndex = eligibleDepIndex;
    m_eligibleDepClaim = eligibleDepClaim;
}

int CWSCaregiverAmtData::Calculate()
{
    const _OneDependantInfoStru* dep = m_deps && fld_DepIndex > 0 ? m_deps->getDep(fld_DepIndex - 1) : nullptr;
    if (!dep || !dep->isInUse()) {
        fld_DepNetIncome = 0.0;
        fld_Excess = 0.0;
        fld_Result = 0.0;
        return 0;
    }
    fld_DepNetIncome = m_deps->GetDepNetIncConsideringF185(fld_DepIndex - 1);
    if (m_fromBase) {
        const double rest = m_base - fld_DepNetIncome;
        double amount = rest > 0.0 ? rest : 0.0;
        if (amount > fld_Maximum)
            amount = fld_Maximum;
        // The part already claimed for the same dependant as an eligible dependant.
        fld_Excess = fld_DepIndex == m_eligibleDepIndex && m_eligibleDepClaim > 0.0 ? m_eligibleDepClaim : 0.0;
        amount -= fld_Excess;
        fld_Result = amount > 0.0 ? amount : 0.0;
        return 0;
    }
    const double excess = fld_DepNetIncome - fld_Threshold;
    fld_Excess = excess > 0.0 ? excess : 0.0;
    const double amount = fld_Maximum - fld_Excess;
    fld_Result = amount > 0.0 ? amount : 0.0;
    return 0;
}
