#include "TaxSlipRRSPReceipt.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipRRSPReceipt::TaxSlipRRSPReceipt() : TaxSlip(kKind) {}

int TaxSlipRRSPReceipt::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip,
                 {{"IssuerName", &issuerName},
                  {"RRSPNumber", &rrspNumber},
                  {"RRSPContractNumber", &contractNumber},
                  {"RRSPSpouseContributionIndicator", &spouseIndicator},
                  {"PriorYearRRSPContributionAmount", &priorYearAmount},
                  {"CurrentYearRRSPContributionAmount", &currentYearAmount}},
                 false);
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
