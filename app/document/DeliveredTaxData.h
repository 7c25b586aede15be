#pragma once
#include "CString.h"
#include <map>
#include <memory>
#include <set>
#include <vector>

class CTaxData_Form;

// What the tax authority's auto-fill service delivered for one person, as the return document
// takes it in, and the user's choice of what to take. Amounts arrive as texts.

// One delivered slip. The base copies its boxes into the registered fields of the same names
// ("box_..."); kinds with amounts of their own say so in the subclasses.
class TaxSlip {
public:
    explicit TaxSlip(int kind) : m_kind(kind) {}
    virtual ~TaxSlip() = default;
    TaxSlip(const TaxSlip&) = delete;
    TaxSlip& operator=(const TaxSlip&) = delete;

    int kind() const { return m_kind; }
    // Fills a return slip of the same kind from this one.
    virtual void CopyToReturnSlip(CTaxData_Form& slip) const;

    std::map<CString, CString> boxes;  // field name -> delivered text

private:
    int m_kind;
};

// An RRSP contribution receipt (kind 20): no slip of its own in the return.
class TaxSlipRRSPReceipt : public TaxSlip {
public:
    static constexpr int kKind = 20;
    TaxSlipRRSPReceipt() : TaxSlip(kKind) {}
    CString spousal;  // below 0.1: the contributor's own plan
    CString amountFirst60Days;
    CString amountRestOfYear;
};

// A T5008 statement of securities transactions (kind 19): a row of Schedule 3.
class TaxSlipT5008 : public TaxSlip {
public:
    static constexpr int kKind = 19;
    TaxSlipT5008() : TaxSlip(kKind) {}
    CString proceeds;
    CString cost;
    CString outlays;
    CString description;
};

// A T1204 government service contract payments slip (kind 23).
class TaxSlipT1204 : public TaxSlip {
public:
    static constexpr int kKind = 23;
    TaxSlipT1204() : TaxSlip(kKind) {}
    CString feesForServices;
    CString goodsAndServices;
};

// The FHSA amounts of the person's plans.
struct FhsaPlanAmounts {
    double participationRoom = 0.0;
    double unusedContributions = 0.0;
    double contributions = 0.0;
};

class TDDTaxDataOnePerson {
public:
    std::vector<std::unique_ptr<TaxSlip>> slips;  // in delivery order

    CString instalmentAmount;
    // By year text: the federal and provincial tuition carry-forward.
    std::map<CString, CString> fedTuitionCarryForward;
    std::map<CString, CString> provTuitionCarryForward;
    CString sch11Limit;
    bool bSch11LimitPresent = false;
    CString rrspDeductionLimit;
    CString rrspUnusedContributions;
    // By year text: the required repayments.
    std::map<CString, CString> hbpRepayment;
    std::map<CString, CString> llpRepayment;
    CString fhsaParticipationRoom;
    CString fhsaUnusedContributions;
    CString fhsaContributions;

    // 0 for a year not delivered.
    double GetTDDFedTuitionCarryForward(const CString& year) const;
    double GetTDDProvTuitionCarryForward(const CString& year) const;
    double GetHBPRequiredRepayment(const CString& year) const;
    double GetLLPRequiredRepayment(const CString& year) const;
    // True when any FHSA amount was delivered.
    bool LoadTDDFHSAPlanAmounts(FhsaPlanAmounts& out) const;
};

// What the user chose to take: everything, or the listed slip kinds and amounts.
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
