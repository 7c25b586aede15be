#include "TaxSlipRC210.h"
#include "TaxData_Slip_RC210.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipRC210::TaxSlipRC210() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"10", "Box 10 - Basic ACWB benefit Amount"},
                                  {"11", "Box 11 - ACWB disability benefit Amount"}};
    boxLabels = &kLabels;
}

int TaxSlipRC210::WriteHtml(CString& report, int index)
{
    (void)index;
    (void)report;
    return 0;
}

int TaxSlipRC210::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_RC210*>(form);
    if (!slip)
        return 0;
    setBoxAmounts(slip, {"10", "11"});
    return 0;
}
