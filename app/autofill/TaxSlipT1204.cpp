#include "TaxSlipT1204.h"
#include "TaxData_Slip_T1204.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT1204::TaxSlipT1204() : TaxSlip(kKind) {}

int TaxSlipT1204::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip, {{"PayerName", &payerName}}, true);
    return 0;
}

int TaxSlipT1204::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Payer Name", payerName);
    line(report, "Contract Service Payment", ownText("82"));
    line(report, "Service and Goods Payment", ownText("84"));
    report += "</h4>";
    return 0;
}

int TaxSlipT1204::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T1204*>(form);
    if (!slip)
        return 0;
    setAmount(slip, "box_82", myStringToDouble(ownText("82")));
    setAmount(slip, "box_84", myStringToDouble(ownText("84")));
    return 0;
}
