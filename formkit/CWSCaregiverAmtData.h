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
    // The line worked like the infirm dependant amount instead: the base less the dependant's
    // net income, at most the maximum, less what the same dependant already gets as an eligible
    // dependant (eligibleDepIndex, 1-based; its claim before proration).
    void SetParameter(double base, double maximum, int eligibleDepIndex, double eligibleDepClaim);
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
    bool m_fromBase = false;
    double m_base = 0.0;
    int m_eligibleDepIndex = 0;
    double m_eligibleDepClaim = 0.0;
};
