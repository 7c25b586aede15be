#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CWSBaseData.h"

class DependantInfoStruct;

// Disability amount transferred from one dependant: the base amount, plus for a dependant
// under 18 the supplement reduced by care costs above the threshold, less what the
// dependant uses.
class CWSDisabilityTransferAmtData : public CWSBaseData {
public:
    CWSDisabilityTransferAmtData();
    void SetF5848Parameter(double base, double supplementMaximum, double supplementThreshold);
    // Drops a dependant row that is not in use and records whether the dependant is under 18.
    void ValidateAndCorrectDepIndex(const DependantInfoStruct* deps);
    int Calculate() override;
    double getResult() const { return fld_TransferAmount; }

    CIntField fld_DepIndex;          // 1-based row, 0 none
    CBoolField fld_bUnder18;
    CFloatField fld_CareCosts;
    CFloatField fld_UsedByDependant;
    CFloatField fld_TransferAmount;

private:
    double m_base = 0.0;
    double m_supplementMaximum = 0.0;
    double m_supplementThreshold = 0.0;
};
