#include "TaxSlipT4FHSA.h"
#include "TaxData_Slip_T4FHSA.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT4FHSA::TaxSlipT4FHSA() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"14", "Box 14 - FHSA Contract Number"},
                                  {"16", "Box 16 - FHSA Identificatio Number"},
                                  {"18", "Box 18 - Contribution"},
                                  {"20", "Box 20 - Qualifying withdrawals"},
                                  {"22", "Box 22 - Taxable withdrawals"},
                                  {"24", "Box 24 - FHSA beneficiary distribution received"},
                                  {"26", "Box 26 - Amount deemed received on FHSA cessation"},
                                  {"28", "Box 28 - Security for a loan"},
                                  {"30", "Box 30 - Income tax deducted"},
                                  {"32", "Box 32 - RRSP transfers in"},
                                  {"34", "Box 34 - Spousal RRSP transfer in"},
                                  {"36", "Box 36 - Designated - RRSP/RRIF transfer out"},
                                  {"38", "Box 38 - Designated - withdrawls"},
                                  {"61", "Box 61 - Payer Account Number"}};
    boxLabels = &kLabels;
}

int TaxSlipT4FHSA::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip, {{"IssuerPayerName", &name}}, false);
    return 0;
}

int TaxSlipT4FHSA::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Name", name);
    report += "</h4>";
    return 0;
}

int TaxSlipT4FHSA::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T4FHSA*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_name", CString(name));
    setBoxAmounts(slip, {"18", "20", "22", "24", "26", "28", "30", "32", "34", "36", "38"});
    return 0;
}
