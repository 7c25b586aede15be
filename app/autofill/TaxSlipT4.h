#pragma once
#include "TaxSlip.h"

// A T4 slip: employment income.
class TaxSlipT4 : public TaxSlip {
public:
    static constexpr int kKind = 1;
    TaxSlipT4();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string employerName;
    std::string province;  // box 10
    std::string cppExemptCode;  // box 28
    std::string eiExemptCode;  // box 28
    std::string ppipExemptCode;  // box 28, only reported
};
