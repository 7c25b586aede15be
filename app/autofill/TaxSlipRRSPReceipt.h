#pragma once
#include "TaxSlip.h"

// An RRSP contribution receipt: no slip form; the return adds its amounts to Schedule 7.
class TaxSlipRRSPReceipt : public TaxSlip {
public:
    static constexpr int kKind = 20;
    TaxSlipRRSPReceipt();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;

    std::string rrspNumber;
    std::string contractNumber;
    std::string spouseIndicator;  // from 0.1: a spousal plan
    std::string priorYearAmount;
    std::string currentYearAmount;
};
