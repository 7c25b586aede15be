#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CWSBaseData.h"

class DependantInfoStruct;

// A caregiver amount for one dependant living with the person, reduced by the dependant's net
// income above a threshold:
//     amount = max(maximum - max(dependant's net income - threshold, 0), 0)
// The dependant is a 1-based row of the return's dependant table (0 or a row not in use: none).
class CWSCaregiverAmtData : public CWSBaseData {
public:
    CWSCaregiverAmtData();
    void SetDepInfo(const DependantInfoStruct* deps) { m_deps = deps; }
    void SetParameter(double maximum, double threshold);
    // The form of the infirm-dependant worksheet: the amount is the income ceiling less the
    // dependant's net income, at most the maximum, less what the eligible-dependant amount
    // already claims for the same dependant.
    void SetParameter(double incomeCeiling, double maximum, int eligibleDepIndex, double eligibleDepAmount);
    int Calculate() override;
    double getResult() const { return fld_Result; }
    int getDepIndex() const { return fld_DepIndex; }

    CIntField fld_DepIndex;  // 1-based row, 0 none
    CFloatField fld_Maximum;
    CFloatField fld_Threshold;
    CFloatField fld_DepNetIncome;
    CFloatField fld_Excess;
    CFloatField fld_Result;

private:
    const DependantInfoStruct* m_deps = nullptr;
    int m_eligibleDepIndex = 0;
    double m_eligibleDepAmount = 0.0;
};
