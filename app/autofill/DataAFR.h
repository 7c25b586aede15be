#pragma once
#include "CBoolField.h"
#include "CIntField.h"
#include "CWSBaseData.h"

// The user's choice of what an application of delivered tax data takes, edited on the
// auto-fill wizard's option page: everything (fld_iFillOption 0), or only the ticked slip
// kinds and amounts (1; -1, no choice yet, answers as 1). Read only through its predicates;
// not stored.
class DataAFR : public CWSBaseData {
public:
    DataAFR();
    ~DataAFR() override;

    int Calculate() override { return 0; }

    bool IsSlipSelected(int kind) const;
    bool IsTuitionSelected() const { return all() || fld_bTuition; }
    bool IsInstalmentSelected() const { return all() || fld_bInstalment; }
    bool IsRRSPLimitSelected() const { return all() || fld_bRRSPLimit; }
    bool IsRRSPContributionSelected() const { return all() || fld_bRRSPContribution; }
    bool IsHBPLLPSelected() const { return all() || fld_bHBPLLP; }

    CIntField fld_iFillOption{-1, FIELD_ATTR_NONE};
    CBoolField fld_bT4{0, 0};
    CBoolField fld_bT4A{0, 0};
    CBoolField fld_bT4AOAS{0, 0};
    CBoolField fld_bT4AP{0, 0};
    CBoolField fld_bT4E{0, 0};
    CBoolField fld_bT4FHSA{0, 0};
    CBoolField fld_bT4RIF{0, 0};
    CBoolField fld_bT1204{0, 0};
    CBoolField fld_bT3{0, 0};
    CBoolField fld_bT5{0, 0};
    CBoolField fld_bPRPP{0, 0};
    CBoolField fld_bRC62{0, 0};
    CBoolField fld_bRC210{0, 0};
    CBoolField fld_bT5007{0, 0};
    CBoolField fld_bT5008{0, 0};
    CBoolField fld_bTuition{0, 0};
    CBoolField fld_bT2202{0, 0};
    CBoolField fld_bMBSB{0, 0};
    CBoolField fld_bInstalment{0, 0};
    CBoolField fld_bRRSPLimit{0, 0};
    CBoolField fld_bT4RSP{0, 0};
    CBoolField fld_bRRSPContribution{0, 0};
    CBoolField fld_bHBPLLP{0, 0};
    // Delivered T5013 slips, which "Select only" could otherwise never fill.
    CBoolField fld_bT5013{0, 0};

    // The box of a slip kind; null for a kind without one.
    const CBoolField* SlipFlag(int kind) const;
    CBoolField* SlipFlag(int kind) { return const_cast<CBoolField*>(static_cast<const DataAFR*>(this)->SlipFlag(kind)); }

private:
    bool all() const { return fld_iFillOption.value == 0; }
};
