#include "TaxSlipT4RSP.h"
#include "TaxData_Slip_T4RSP.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT4RSP::TaxSlipT4RSP() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"16", "Box 16 - RRSP Annuity Income Amount"},
                                  {"18", "Box 18 - Refund of Premiums"},
                                  {"20", "Box 20 - Refund of Excess Contributions"},
                                  {"22", "Box 22 - RRSP Withdrawal Amount"},
                                  {"24", "Box 24 - RRSP Spouse Contribution"},
                                  {"25", "Box 25 - LLP Withdrawl"},
                                  {"26", "Box 26 - Amounts Deemed Received on Deregistration"},
                                  {"27", "Box 27 - HBP Withdrawl"},
                                  {"28", "Box 28 - Other Income or Deductions"},
                                  {"30", "Box 30 - Income Tax Deducted"},
                                  {"34", "Box 34 - Amounts deemed received on death"},
                                  {"37", "Box 37 - Advanced life deferred annuity"}};
    boxLabels = &kLabels;
}

int TaxSlipT4RSP::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip, {{"PayerName", &payerName}}, true);
    return 0;
}

int TaxSlipT4RSP::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Payer:", payerName);
    report += "</h4>";
    return 0;
}

int TaxSlipT4RSP::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T4RSP*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_title", CString(payerName));
    setFlag(slip, "box_bSpouseRRSP", myStringToDouble(spousalIndicator) > 0.9);
    setBoxAmounts(slip, {"16", "18", "20", "22", "25", "26", "27", "28", "30", "34", "37"});
    slip->Calculate02();
    return 0;
}
