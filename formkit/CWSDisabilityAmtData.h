#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CWSBaseData.h"

// Supplement of the disability amount for self. The base amount is the caller's; this
// worksheet holds the claim switch and works out the supplement of a person under 18:
//     supplement = max(maximum - max(care costs - threshold, 0), 0)   (0 from age 18 on)
// where the care costs are the child care and attendant care expenses claimed for the person.
class CWSDisabilityAmtData : public CWSBaseData {
public:
    CWSDisabilityAmtData();
    void SetF5844Parameter(double supplementMaximum, double careThreshold, bool under18);
    int Calculate() override;

    bool isClaimed() const { return fld_bClaim; }
    double getSupplement() const { return fld_Supplement; }

    CBoolField fld_bClaim;
    CFloatField fld_CareCosts;
    CFloatField fld_SupplementMax;
    CFloatField fld_CareThreshold;
    CFloatField fld_CareExcess;
    CFloatField fld_Supplement;

private:
    bool m_under18 = false;
};
