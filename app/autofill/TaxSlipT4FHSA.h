#pragma once
#include "TaxSlip.h"

// A T4FHSA slip: first home savings account.
class TaxSlipT4FHSA : public TaxSlip {
public:
    static constexpr int kKind = 26;
    TaxSlipT4FHSA();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string name;
};
