#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CWSBaseData.h"

class DependantInfoStruct;

// Caregiver amount for one infirm dependant (one slot of the line):
//     caregiver = min(max(base - dependant's net income, 0), maximum)
//     result    = max(caregiver - amount claimed for the same dependant as an eligible
//                     dependant, 0)
// The eligible-dependant part counts only when this slot holds the dependant selected there.
// The dependant is a 1-based row of the dependant list (0: none); a row that is empty, beyond
// the list, or a worksheet given no list yields 0. The caller prorates the result.
class CWSInfirmDepAmtData : public CWSBaseData {
public:
    // The selection that stands for the spouse rather than a row of the dependant table.
    static constexpr int kSpouse = 303;

    CWSInfirmDepAmtData();
    void SetDepInfo(const DependantInfoStruct* deps) { m_deps = deps; }
    void SetParameterAndF5816Info(double baseAmount, double maximum, int eligibleDepIndex,
                                  double eligibleDepAmount);
    int Calculate() override;

    double getResult() const { return fld_Result; }
    int getDepIndex() const { return fld_DepIndex; }

    CIntField fld_DepIndex;  // 1-based row, 0 none
    CFloatField fld_BaseAmount;
    CFloatField fld_DepNetIncome;
    CFloatField fld_AfterNetIncome;
    CFloatField fld_MaxAmount;
    CFloatField fld_CaregiverAmount;
    CFloatField fld_EligibleDepClaim;
    CFloatField fld_Result;

private:
    const DependantInfoStruct* m_deps = nullptr;
    int m_eligibleDepIndex = 0;
    double m_eligibleDepAmount = 0.0;
};
