#pragma once
#include "TaxSlip.h"

// A Manitoba rent assist slip.
class TaxSlipMBRentalAssistSlip : public TaxSlip {
public:
    static constexpr int kKind = 21;
    TaxSlipMBRentalAssistSlip();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string payerName;
    std::string allowanceAmount;
};
