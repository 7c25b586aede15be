#include "TaxSlipT5013.h"
#include "TaxData_Slip_T5013.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT5013::TaxSlipT5013() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"5", "Box 5 - Percentage of business (%)"},
                                  {"10", "Box 10 - Total limited partner's business income (loss)"},
                                  {"20", "Box 20 - Total business income (loss)"},
                                  {"30", "Box 30 - Total capital gains (loss)"},
                                  {"40", "Box 40 - Capital cost allowance"},
                                  {"137", "Box 137 - Business investment loss"},
                                  {"151", "Box 151 - Capital gains(losses)"}};
    boxLabels = &kLabels;
}

void TaxSlipT5013::SetNamedValue(const std::string& name, const std::string& text)
{
    if (nameEndsWith(name, "PayerName"))
        payerName = text;
}

int TaxSlipT5013::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Payer", payerName);
    report += "</h4>";
    return 0;
}

int TaxSlipT5013::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T5013*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_name", CString(payerName));
    setAmount(slip, "box_percent", GetBoxAmount("5"));
    setBoxAmounts(slip, {"137", "151"});
    return 0;
}
