#include "TaxSlipRRSPReceipt.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipRRSPReceipt::TaxSlipRRSPReceipt() : TaxSlip(kKind)
{
}

int TaxSlipRRSPReceipt::ParseSlipElement(const TiXmlElement* slip)
{
    if (!slip)
        return 0;
    for (const TiXmlElement* child = slip->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* text = child->GetText();
        if (!text)
            continue;
        const char* name = child->Value();
        if (nameEndsWith(name, "IssuerName"))
            issuerName = text;
        else if (nameEndsWith(name, "RRSPNumber"))
            rrspNumber = text;
        else if (nameEndsWith(name, "RRSPContractNumber"))
            contractNumber = text;
        else if (nameEndsWith(name, "RRSPSpouseContributionIndicator"))
            spouseIndicator = text;
        else if (nameEndsWith(name, "PriorYearRRSPContributionAmount"))
            priorYearAmount = text;
        else if (nameEndsWith(name, "CurrentYearRRSPContributionAmount"))
            currentYearAmount = text;
    }
    return 0;
}

int TaxSlipRRSPReceipt::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Issuer Name", issuerName);
    line(report, "RRSP Number", rrspNumber);
    line(report, "RRSP Contract Number", contractNumber);
    line(report, "Spouse RRSP Contribution Indicator", spouseIndicator, "0");
    line(report, "Prior Year RRSP Contribution Amount", priorYearAmount);
    line(report, "Current Year RRSP Contribution Amount", currentYearAmount);
    report += "</h4>";
    return 0;
}

int TaxSlipRRSPReceipt::FillSlipForm(CTaxData_Form* form)
{
    (void)form;
    return 0;
}
