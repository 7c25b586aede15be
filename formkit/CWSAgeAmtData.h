#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CWSBaseData.h"

// Age amount worksheet: the maximum reduced by the rate times the net income above the
// threshold, prorated by the days in Canada over the days of the return's period.
class CWSAgeAmtData : public CWSBaseData {
public:
    CWSAgeAmtData();
    void SetAgeParameter(double maximum, double threshold, double rate, double daysInCanada, double daysOfPeriod,
                         bool aged65OrOver, double netIncome);
    int Calculate() override;
    double getResult() const { return fld_AgeAmount; }

    CFloatField fld_AgeMaximum;
    CFloatField fld_AgeNetIncome;
    CFloatField fld_AgeThreshold;
    CFloatField fld_AgeExcess;
    CFloatField fld_AgeReduction;
    CFloatField fld_AgeAmount;

private:
    double m_rate = 0.0;
    double m_daysInCanada = 0.0;
    double m_daysOfPeriod = 0.0;
    bool m_aged65OrOver = false;
};
