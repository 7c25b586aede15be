#include "TaxSlipT3.h"
#include "TaxData_Slip_T3.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT3::TaxSlipT3() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"21", "Box 21 - Post Budget Capital Gain"},
                                  {"22", "Box 22 - Lump-sum pension income"},
                                  {"23", "Box 23 - Actual Amount of Dividends Other Than Eligible Dividend"},
                                  {"24", "Box 24 - Foreign business income"},
                                  {"25", "Box 25 - Foreign Non-Business Income Amount"},
                                  {"26", "Box 26 - Other Income"},
                                  {"30", "Box 30 - Deductible Capital Gain"},
                                  {"31", "Box 31 - Qualifying pension income"},
                                  {"32", "Box 32 - Taxable Amount of Dividends Other Than Eligible Dividend"},
                                  {"33", "Box 33 - Foreign business tax paid"},
                                  {"34", "Box 34 - Foreign Non-Business Income Tax Paid"},
                                  {"37", "Box 37 - Foreign non-business tax paid"},
                                  {"38", "Box 38 - Part XII.2 tax credit"},
                                  {"39", "Box 39 - Federal Dividend Tax Credit From Other Than Eligible Dividend"},
                                  {"48", "Box 48 - Eligible amount of charitable donations"},
                                  {"49", "Box 49 - Actual Amount of Dividends Eligible Dividend"},
                                  {"50", "Box 50 - Taxable Amount of Dividends Eligible Dividend"},
                                  {"51", "Box 51 - Federal Dividend Tax Credit From Eligible Dividend"},
                                  {"55", "Box 55 - Capital gains from dispositions of QFFP"},
                                  {"57", "Box 57 - Capital gains from dispositions of QSBCS"},
                                  {"59", "Box 59 - Insurance segregated fund loss"}};
    boxLabels = &kLabels;
}

int TaxSlipT3::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip, {{"TrustName", &trustName}}, true);
    return 0;
}

int TaxSlipT3::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Trust Name", trustName);
    report += "</h4>";
    return 0;
}

int TaxSlipT3::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T3*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_name", CString(trustName));
    setBoxAmounts(slip, {"21", "23", "25", "26", "30", "32", "34", "38", "39", "49", "50", "51", "55", "57", "59"});
    slip->Calculate02();
    return 0;
}
