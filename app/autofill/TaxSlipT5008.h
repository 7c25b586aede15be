#pragma once
#include "TaxSlip.h"

// A T5008 statement of securities transactions: no slip form; the return makes a Schedule 3
// share row of it (quantity box 16, identification box 17, book value box 20, settlement box 21).
// Its boxes are its own texts.
class TaxSlipT5008 : public TaxSlip {
public:
    static constexpr int kKind = 19;
    TaxSlipT5008();
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
};
