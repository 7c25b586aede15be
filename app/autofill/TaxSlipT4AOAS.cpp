#include "TaxSlipT4AOAS.h"
#include "CSlipData_T4AOAS.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT4AOAS::TaxSlipT4AOAS() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"18", "Box 18 - Net OAS Payment"},
                                  {"19", "Box 19 - Gross OAS Payment"},
                                  {"20", "Box 20 - Overpayment Recovered"},
                                  {"21", "Box 21 - OAS Net Supplement"},
                                  {"22", "Box 22 - Income Tax Deducted"},
                                  {"23", "Box 23 - Quebec Income Tax Deducted"}};
    boxLabels = &kLabels;
}

int TaxSlipT4AOAS::WriteHtml(CString& report, int index)
{
    (void)index;
    (void)report;
    return 0;
}

int TaxSlipT4AOAS::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<CSlipData_T4AOAS*>(form);
    if (!slip)
        return 0;
    setBoxAmounts(slip, {"18", "19", "20", "21", "22", "23"});
    return 0;
}
