#include "TaxSlipMBRentalAssistSlip.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipMBRentalAssistSlip::TaxSlipMBRentalAssistSlip() : TaxSlip(kKind) {}

int TaxSlipMBRentalAssistSlip::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip, {{"PayerName", &payerName}, {"ManitobaShelterBenefitAmount", &allowanceAmount}}, false);
    return 0;
}

int TaxSlipMBRentalAssistSlip::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Payer Name", payerName);
    line(report, "Allowance Amount", allowanceAmount);
    report += "</h4>";
    return 0;
}

int TaxSlipMBRentalAssistSlip::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_MBShelterAssist*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_payer", CString(payerName));
    setAmount(slip, "box_benefit", myStringToDouble(allowanceAmount));
    return 0;
}
