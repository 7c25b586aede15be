#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CWSBaseData.h"

class DependantInfoStruct;

// Amount for an eligible dependant, worked like the spouse amount:
//     amount = min(max(base - dependant's net income, 0), maximum)
// The dependant is a 1-based row of the dependant list (0: none); the net income is read from
// that row at every calculation. A row that is empty, beyond the list, or a worksheet given no
// list yields 0. The caller prorates the result.
class CWSDepAmtData : public CWSBaseData {
public:
    CWSDepAmtData();
    void SetDepInfo(const DependantInfoStruct* deps) { m_deps = deps; }
    void SetParameter(double baseAmount, double maximum);
    int Calculate() override;

    double getResult() const { return fld_DepAmount; }
    double getBaseAmount() const { return fld_BaseAmount; }
    double getDepNetIncome() const { return fld_DepNetIncome; }
    int getDepIndex() const { return fld_DepIndex; }

    CIntField fld_DepIndex;  // 1-based row, 0 none
    CFloatField fld_BaseAmount;
    CFloatField fld_DepNetIncome;
    CFloatField fld_AfterNetIncome;
    CFloatField fld_MaxAmount;
    CFloatField fld_DepAmount;

private:
    const DependantInfoStruct* m_deps = nullptr;
};
