#include "TaxSlipRC62.h"
#include "TaxData_Slip_RC62.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipRC62::TaxSlipRC62() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"10", "Box 10 - UCCB Payment Amount"},
                                  {"12", "Box 12 - UCCB Repayment Amount"}};
    boxLabels = &kLabels;
}

int TaxSlipRC62::WriteHtml(CString& report, int index)
{
    (void)index;
    (void)report;
    return 0;
}

int TaxSlipRC62::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_RC62*>(form);
    if (!slip)
        return 0;
    setBoxAmounts(slip, {"10", "12"});
    return 0;
}
