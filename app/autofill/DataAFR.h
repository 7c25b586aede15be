#pragma once
#include <set>

// The user's choice of what an application of delivered tax data takes: everything, or the
// listed slip kinds and amounts. Read only through its predicates; not stored.
class DataAFR {
public:
    bool bFillAll = false;
    std::set<int> slipKinds;
    bool bInstalment = false;
    bool bTuition = false;
    bool bRRSPContribution = false;
    bool bRRSPLimit = false;
    bool bHBPLLP = false;

    bool IsSlipSelected(int kind) const { return bFillAll || slipKinds.count(kind) > 0; }
    bool IsInstalmentSelected() const { return bFillAll || bInstalment; }
    bool IsTuitionSelected() const { return bFillAll || bTuition; }
    bool IsRRSPContributionSelected() const { return bFillAll || bRRSPContribution; }
    bool IsRRSPLimitSelected() const { return bFillAll || bRRSPLimit; }
    bool IsHBPLLPSelected() const { return bFillAll || bHBPLLP; }
};
