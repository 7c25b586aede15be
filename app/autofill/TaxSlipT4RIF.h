#pragma once
#include "TaxSlip.h"

// A T4RIF slip: RRIF income.
class TaxSlipT4RIF : public TaxSlip {
public:
    static constexpr int kKind = 7;
    TaxSlipT4RIF();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string payerName;
};
