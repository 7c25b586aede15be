#pragma once
#include "TaxSlip.h"

// A T4A slip: pension, retirement, annuity and other income.
class TaxSlipT4A : public TaxSlip {
public:
    static constexpr int kKind = 2;
    TaxSlipT4A();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string payerName;
};
