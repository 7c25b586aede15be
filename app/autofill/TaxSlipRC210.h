#pragma once
#include "TaxSlip.h"

// An RC210 slip: advance Canada workers benefit.
class TaxSlipRC210 : public TaxSlip {
public:
    static constexpr int kKind = 18;
    TaxSlipRC210();
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
};
