#include "TaxSlipT4RIF.h"
#include "TaxData_Slip_T4RIF.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT4RIF::TaxSlipT4RIF() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"16", "Box 16 - RIF Taxable Payment Amount"},
                                  {"18", "Box 18 - Deceased Amount"},
                                  {"20", "Box 20 - Deregistration Amount"},
                                  {"22", "Box 22 - Other Income Deduction Amount"},
                                  {"24", "Box 24 - RIF Excess Payment Amount"},
                                  {"26", "Box 26 - Spousal RRIF"},
                                  {"28", "Box 28 - Income Tax Deducted Amount"},
                                  {"37", "Box 37 - Advanced life deferred annuity"}};
    boxLabels = &kLabels;
}

int TaxSlipT4RIF::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip, {{"PayerName", &payerName}}, true);
    return 0;
}

int TaxSlipT4RIF::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Payer", payerName);
    report += "</h4>";
    return 0;
}

int TaxSlipT4RIF::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T4RIF*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_title", CString(payerName));
    setBoxAmounts(slip, {"16", "18", "20", "22", "24", "28", "37"});
    slip->Calculate02();
    return 0;
}
