#pragma once
#include "TaxSlip.h"

// A T4A(P) slip: CPP benefits. Its boxes 13 to 23 are its own texts (the delivered box texts).
class TaxSlipT4AP : public TaxSlip {
public:
    static constexpr int kKind = 3;
    TaxSlipT4AP();
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
};
