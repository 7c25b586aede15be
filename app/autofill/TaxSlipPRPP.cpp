#include "TaxSlipPRPP.h"
#include "TaxData_Slip_PRPP.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipPRPP::TaxSlipPRPP() : TaxSlip(kKind) {}

int TaxSlipPRPP::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip,
                 {{"EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount", &employeeCurrentYear},
                  {"EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount",
                   &employeeExemptCurrentYear},
                  {"EmployeePriorYearPooledRegisteredPensionPlanContributionAmount", &employeePriorYear},
                  {"EmployeePriorYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount",
                   &employeeExemptPriorYear},
                  {"EmployerPooledRegisteredPensionPlanContributionAmount", &employerAmount},
                  {"PooledRegisteredPensionPlanContractNumber", &contractNumber},
                  {"SlipVersionDescription", &reportType}},
                 false);
    return 0;
}

int TaxSlipPRPP::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Contract Number", contractNumber);
    line(report, "Employee Contributed Current year", employeeCurrentYear);
    line(report, "Employee contributed amount from exempt income current year", employeeExemptCurrentYear);
    line(report, "Employee Contributed Prior year", employeePriorYear);
    line(report, "Employee contributed amount from exempt income prior year", employeeExemptPriorYear);
    line(report, "PRPP employer contributions", employerAmount);
    report += "</h4>";
    return 0;
}

int TaxSlipPRPP::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_PRPP*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_ContractNumber", CString(contractNumber));
    setText(slip, "box_ReportType", CString(reportType));
    setAmount(slip, "box_EmployeeAmtCurYear", myStringToDouble(employeeCurrentYear));
    setAmount(slip, "box_EmployeeAmtExemptIncCurYear", myStringToDouble(employeeExemptCurrentYear));
    setAmount(slip, "box_EmployeeAmtPriorYear", myStringToDouble(employeePriorYear));
    setAmount(slip, "box_EmployeeAmtExemptIncPriorYear", myStringToDouble(employeeExemptPriorYear));
    setAmount(slip, "box_EmployerAmt", myStringToDouble(employerAmount));
    return 0;
}
