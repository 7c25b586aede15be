#include "TaxSlipT4AP.h"
#include "TaxData_Slip_T4AP.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT4AP::TaxSlipT4AP() : TaxSlip(kKind) {}

int TaxSlipT4AP::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Box 13 - Effective Date", ownText("13"));
    line(report, "Box 14 - Retirement Benefit Amount", ownText("14"));
    line(report, "Box 15 - Survivor Benefit Amount", ownText("15"));
    line(report, "Box 16 - Disability Benefit Amount", ownText("16"));
    line(report, "Box 17 - Child Benefit Amount", ownText("17"));
    line(report, "Box 18 - Death Benefit Amount", ownText("18"));
    line(report, "Box 19 - Post-retirement Benefit Amount", ownText("19"));
    line(report, "Box 20 - Taxable Benefit Amount", ownText("20"));
    line(report, "Box 21 - Number of Disability Month", ownText("21"));
    line(report, "Box 22 - Income Tax Deducted", ownText("22"));
    line(report, "Box 23 - Number of Retirement Month", ownText("23"));
    report += "</h4>";
    return 0;
}

int TaxSlipT4AP::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T4AP*>(form);
    if (!slip)
        return 0;
    // Box 13, the effective date, is not filled.
    for (int box = 14; box <= 23; ++box)
        setAmount(slip, ("box_" + std::to_string(box)).c_str(), myStringToDouble(ownText(std::to_string(box))));
    return 0;
}
