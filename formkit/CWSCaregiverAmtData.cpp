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
    fld_Maximum = maximum;
    fld_Threshold = threshold;
    m_eligibleDepIndex = 0;
    m_eligibleDepAmount = 0.0;
}

void CWSCaregiverAmtData::SetParameter(double incomeCeiling, double maximum, int eligibleDepIndex,
                                       double eligibleDepAmount)
{
    // Below the ceiling less the maximum the full maximum applies; the same rule as above.
    fld_Maximum = maximum;
    fld_Threshold = incomeCeiling - maximum;
    m_eligibleDepIndex = eligibleDepIndex;
    m_eligibleDepAmount = eligibleDepAmount;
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
    const double excess = fld_DepNetIncome - fld_Threshold;
    fld_Excess = excess > 0.0 ? excess : 0.0;
    const double amount = fld_Maximum - fld_Excess;
    double result = amount > 0.0 ? amount : 0.0;
    if (m_eligibleDepIndex > 0 && m_eligibleDepIndex == fld_DepIndex.value) {
        result -= m_eligibleDepAmount;
        if (result < 0.0)
            result = 0.0;
    }
    fld_Result = result;
    return 0;
}
