#pragma once
#include "TaxSlip.h"

// A T5007 slip: benefits. Its boxes 10 and 11 are its own texts.
class TaxSlipT5007 : public TaxSlip {
public:
    static constexpr int kKind = 11;
    TaxSlipT5007();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string payerName;
};
