#include "CWSAgeAmtData.h"
#include "FormkitFunctions.h"

CWSAgeAmtData::CWSAgeAmtData()
    : fld_AgeMaximum(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_AgeNetIncome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_AgeThreshold(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_AgeExcess(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_AgeReduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_AgeAmount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
    addField(fld_AgeMaximum, "fld_AgeMaximum");
    addField(fld_AgeNetIncome, "fld_AgeNetIncome");
    addField(fld_AgeThreshold, "fld_AgeThreshold");
    addField(fld_AgeExcess, "fld_AgeExcess");
    addField(fld_AgeReduction, "fld_AgeReduction");
    addField(fld_AgeAmount, "fld_AgeAmount");
}

void CWSAgeAmtData::SetAgeParameter(double maximum, double threshold, double rate, double daysInCanada,
                                    double daysOfPeriod, bool aged65OrOver, double netIncome)
{
    fld_AgeMaximum = maximum;
    fld_AgeThreshold = threshold;
    fld_AgeNetIncome = netIncome;
    m_rate = rate;
    m_daysInCanada = daysInCanada;
    m_daysOfPeriod = daysOfPeriod;
    m_aged65OrOver = aged65OrOver;
}

int CWSAgeAmtData::Calculate()
{
    if (!m_aged65OrOver) {
        fld_AgeExcess = 0.0;
        fld_AgeReduction = 0.0;
        fld_AgeAmount = 0.0;
        return 0;
    }
    double excess = fld_AgeNetIncome - fld_AgeThreshold;
    fld_AgeExcess = excess > 0.0 ? excess : 0.0;
    fld_AgeReduction = fld_AgeExcess * m_rate;
    double amount = fld_AgeMaximum - fld_AgeReduction;
    if (amount < 0.0)
        amount = 0.0;
    double share = div(m_daysInCanada, m_daysOfPeriod, 0.0);
    if (share > 1.0)
        share = 1.0;
    fld_AgeAmount = amount * share;
    return 0;
}
