#pragma once
#include "TaxSlip.h"

// A T4E slip: employment insurance benefits.
class TaxSlipT4E : public TaxSlip {
public:
    static constexpr int kKind = 5;
    TaxSlipT4E();
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
};
