#pragma once
#include "TaxSlip.h"

// A T1204 slip: government service contract payments. Its boxes 82 and 84 are its own texts;
// the return also makes a business statement of them.
class TaxSlipT1204 : public TaxSlip {
public:
    static constexpr int kKind = 23;
    TaxSlipT1204();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string payerName;
};
