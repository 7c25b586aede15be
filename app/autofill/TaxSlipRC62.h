#pragma once
#include "TaxSlip.h"

// An RC62 slip: universal child care benefit.
class TaxSlipRC62 : public TaxSlip {
public:
    static constexpr int kKind = 17;
    TaxSlipRC62();
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
};
