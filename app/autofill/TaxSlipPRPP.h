#pragma once
#include "TaxSlip.h"

// A PRPP contribution slip.
class TaxSlipPRPP : public TaxSlip {
public:
    static constexpr int kKind = 22;
    TaxSlipPRPP();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string employeeCurrentYear;
    std::string employeeExemptCurrentYear;
    std::string employeePriorYear;
    std::string employeeExemptPriorYear;
    std::string employerAmount;
    std::string contractNumber;
    std::string reportType;  // its own copy of the slip version description
};
