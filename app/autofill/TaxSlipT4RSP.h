#pragma once
#include "TaxSlip.h"

// A T4RSP slip: RRSP income.
class TaxSlipT4RSP : public TaxSlip {
public:
    static constexpr int kKind = 4;
    TaxSlipT4RSP();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string payerName;
    // The spousal-plan indicator; no delivered element carries it, so it stays empty.
    std::string spousalIndicator;
};
