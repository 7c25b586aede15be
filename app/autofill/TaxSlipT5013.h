#pragma once
#include "TaxSlip.h"

// A T5013 slip: partnership income. Its payer name comes through its own SetNamedValue.
class TaxSlipT5013 : public TaxSlip {
public:
    static constexpr int kKind = 13;
    TaxSlipT5013();
    void SetNamedValue(const std::string& name, const std::string& text) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string payerName;
};
