#pragma once
#include "TaxSlip.h"

// A T4A(OAS) slip: old age security.
class TaxSlipT4AOAS : public TaxSlip {
public:
    static constexpr int kKind = 6;
    TaxSlipT4AOAS();
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
};
