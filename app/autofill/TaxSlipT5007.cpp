#include "TaxSlipT5007.h"
#include "CSlipData_T5007.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT5007::TaxSlipT5007() : TaxSlip(kKind) {}

int TaxSlipT5007::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip, {{"PayerName", &payerName}}, true);
    return 0;
}

int TaxSlipT5007::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Payer", payerName);
    line(report, "Box 10 - Worker Compensation Benefit Amount", ownText("10"));
    line(report, "Box 11 - Social Assistance Payments of Provincial or Territorial Supplements", ownText("11"));
    report += "</h4>";
    return 0;
}

int TaxSlipT5007::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<CSlipData_T5007*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_title", CString(payerName));
    setAmount(slip, "box_10", myStringToDouble(ownText("10")));
    setAmount(slip, "box_11", myStringToDouble(ownText("11")));
    return 0;
}
