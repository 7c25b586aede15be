#pragma once
#include "TaxSlip.h"

// A T3 slip: trust income allocations.
class TaxSlipT3 : public TaxSlip {
public:
    static constexpr int kKind = 9;
    TaxSlipT3();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string trustName;
};
