#include "TaxSlipT5.h"
#include "TaxData_Slip_T5.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT5::TaxSlipT5() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"10", "Box 10 - Actual Amount of Dividends Other Than Eligible Dividends"},
                                  {"11", "Box 11 - Taxable Amount of Dividends Other Than Eligible Dividends"},
                                  {"12", "Box 12 - Dividend tax credit for Dividends other than eligible dividends"},
                                  {"13", "Box 13 - Canadian Interest Amount"},
                                  {"14", "Box 14 - Other income from Canadian sources"},
                                  {"15", "Box 15 - Foreign income"},
                                  {"16", "Box 16 - Foreign income tax paid"},
                                  {"17", "Box 17 - Royalties from Canadian sources"},
                                  {"18", "Box 18 - Capital Gains dividends Amount"},
                                  {"24", "Box 24 - Actual Amount of Eligible Dividends"},
                                  {"25", "Box 25 - Taxable Amount of Eligible Dividends"},
                                  {"26", "Box 26 - Dividend tax credit for eligible dividends"},
                                  {"27", "Box 27 - Currency"},
                                  {"34", "Box 34 - Capital gains dividends before 2024/06/25"}};
    boxLabels = &kLabels;
}

int TaxSlipT5::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip, {{"PayerName", &payerName}}, true);
    return 0;
}

int TaxSlipT5::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Payer:", payerName);
    report += "</h4>";
    return 0;
}

int TaxSlipT5::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T5*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_name", CString(payerName));
    setBoxAmounts(slip, {"10", "11", "12"});
    setAmount(slip, "box_9909", GetBoxAmount("13"));
    setBoxAmounts(slip, {"14", "15", "16", "17", "18", "24", "25", "26", "34"});
    slip->Calculate02();
    return 0;
}
