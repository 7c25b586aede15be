#include "CWSDisabilityAmtData.h"

CWSDisabilityAmtData::CWSDisabilityAmtData()
    : fld_bClaim(0, 0), fld_CareCosts(0.0, 0),
      fld_SupplementMax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_CareThreshold(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_CareExcess(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_Supplement(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
    addField(fld_bClaim, "fld_bClaim");
    addField(fld_CareCosts, "fld_CareCosts");
    addField(fld_SupplementMax, "fld_SupplementMax");
    addField(fld_CareThreshold, "fld_CareThreshold");
    addField(fld_CareExcess, "fld_CareExcess");
    addField(fld_Supplement, "fld_Supplement");
}

void CWSDisabilityAmtData::SetF5844Parameter(double supplementMaximum, double careThreshold, bool under18)
{
    fld_SupplementMax = supplementMaximum;
    fld_CareThreshold = careThreshold;
    m_under18 = under18;
}

int CWSDisabilityAmtData::Calculate()
{
    keepAtLeastZero(fld_CareCosts);
    if (!fld_bClaim || !m_under18) {
        fld_CareExcess = 0.0;
        fld_Supplement = 0.0;
        return 0;
    }
    double excess = fld_CareCosts - fld_CareThreshold;
    fld_CareExcess = excess > 0.0 ? excess : 0.0;
    double supplement = fld_SupplementMax - fld_CareExcess;
    fld_Supplement = supplement > 0.0 ? supplement : 0.0;
    return 0;
}
