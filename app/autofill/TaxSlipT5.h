#pragma once
#include "TaxSlip.h"

// A T5 slip: investment income.
class TaxSlipT5 : public TaxSlip {
public:
    static constexpr int kKind = 8;
    TaxSlipT5();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string payerName;
};
