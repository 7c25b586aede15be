#include "TaxSlipT4E.h"
#include "TaxData_Slip_T4E.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT4E::TaxSlipT4E() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"7", "Box 7 - Repayment Rate (%)"},
                                  {"14", "Box 14 - EI Benefit Payment Amount"},
                                  {"15", "Box 15 - Regular EI Benefit Payment"},
                                  {"17", "Box 17 - EI Support Payment"},
                                  {"18", "Box 18 - Tax Exempt EI Amount"},
                                  {"20", "Box 20 - Taxable Tuition Assistance Amount"},
                                  {"21", "Box 21 - Non-Taxable Tuition Assistance Amount"},
                                  {"22", "Box 22 - Income Tax Deducted"},
                                  {"23", "Box 23 - Quebec Income Tax Deducted"},
                                  {"26", "Box 26 - EI Overpayment Repayment"},
                                  {"30", "Box 30 - EI Repayment Amount"},
                                  {"33", "Box 33 - Consolidated Revenue Fund Payment Amount"},
                                  {"37", "Box 37 - EI maternity and parental benfits payments"}};
    boxLabels = &kLabels;
}

int TaxSlipT4E::WriteHtml(CString& report, int index)
{
    (void)index;
    (void)report;
    return 0;
}

int TaxSlipT4E::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T4E*>(form);
    if (!slip)
        return 0;
    setAmount(slip, "box_7", GetBoxAmount("7"));
    setBoxAmounts(slip, {"14", "15", "17", "18", "20", "21", "22", "23", "30", "33", "37"});
    return 0;
}
